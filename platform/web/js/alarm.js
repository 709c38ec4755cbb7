// The wake-ups for the show's ticks, from a worker's timer
// (alarm_worker.js), so that they keep their time in a hidden tab. The
// binding reads the clock itself and asks for each wake-up anew; a wake-up
// that comes early only sets the next.
const alarm = {
  worker: null,

  start(onWake) {
    this.worker = new Worker('alarm_worker.js');
    this.worker.onmessage = onWake;
  },
  wakeAfter(milliseconds) {
    this.worker.postMessage(milliseconds);
  },
  cancel() {
    this.worker.postMessage(-1);
  },
  stop() {
    this.worker.terminate();
  },
};
