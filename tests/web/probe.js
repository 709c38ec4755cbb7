// Put into the page by the tests before its own scripts run; the site
// itself has nothing of it. It notes what the user would see and hear:
// each time pixels reach the canvas, each audio context, each tone started
// and the sound that reaches the speakers, each try to close the window, and each key the browser was
// told not to act on (Tab would leave the page and the space bar scroll
// it; headless, there is nowhere for Tab to go). In real time it also
// notes the machine's own stalls. With `virtualTime` set, the page
// also runs on a virtual clock: performance.now() reads it, the alarm
// worker is replaced by one that goes off only when the test moves the
// clock on, and the browser's random numbers count up from 1, as the seeds
// of the painter's reference frames do, and each wake-up's cost is timed
// on the real clock.
(() => {
  const realNow = performance.now.bind(performance);
  const seen = { presented: [], contexts: [], tones: [], closeTried: 0, alarms: [], keys: [], wakes: [] };
  const probe = { seen, virtualTime, now: realNow };
  window.__probe = probe;

  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode && target.context.ear)
      connect.call(this, target.context.ear);
    return connect.call(this, target, ...rest);
  };

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    seen.presented.push(probe.now());
    return put.apply(this, args);
  };

  // What reaches the speakers is listened to as well: each block of sound
  // louder than a whisper is noted with its loudest sample.
  seen.heard = [];
  const RealContext = window.AudioContext;
  window.AudioContext = class extends RealContext {
    constructor(...args) {
      super(...args);
      seen.contexts.push({ at: probe.now(), context: this });
      this.ear = this.createScriptProcessor(1024, 1, 1);
      this.ear.onaudioprocess = ({ inputBuffer }) => {
        const peak = inputBuffer.getChannelData(0).reduce((m, v) => Math.max(m, Math.abs(v)), 0);
        if (peak > 0.01)
          seen.heard.push({ at: probe.now(), peak });
      };
      const silent = this.createGain();
      silent.gain.value = 0;
      connect.call(this.ear, silent);
      connect.call(silent, super.destination);
    }
    createOscillator() {
      const tone = super.createOscillator();
      const start = tone.start.bind(tone);
      tone.start = (...args) => {
        seen.tones.push({ at: probe.now(), state: this.state });
        return start(...args);
      };
      return tone;
    }
  };

  // Last in the key's way, after the page's own listeners.
  window.addEventListener('keydown', (event) => seen.keys.push({ key: event.key, kept: event.defaultPrevented }));

  const close = window.close.bind(window);
  window.close = () => {
    seen.closeTried++;
    close();
  };

  if (!virtualTime) {
    // The machine's own stalls, for telling them from the page's: a
    // worker of the probe's asks to wake every 10 ms and tells the page at
    // once; a stall is a wake-up that came late, or a message that reached
    // the page late, in the page's time.
    seen.stalls = [];
    const beat = `let last = performance.now();
      const again = () => {
        const now = performance.now();
        postMessage({ sent: performance.timeOrigin + now, late: now - last - 10 });
        last = now;
        setTimeout(again, 10);
      };
      setTimeout(again, 10);`;
    const control = new Worker(URL.createObjectURL(new Blob([beat], { type: 'text/javascript' })));
    control.onmessage = ({ data }) => {
      const received = performance.now();
      seen.controlHeard = received;
      const length = Math.max(data.late, received - (data.sent - performance.timeOrigin));
      if (length > 5)
        seen.stalls.push({ end: received, length });
    };
    return;
  }

  let now = 0;
  probe.now = () => now;
  performance.now = () => now;

  class VirtualAlarm {
    constructor(url) {
      this.url = url;
      this.due = null;
      this.posts = 0;
      this.terminated = false;
      this.onmessage = null;
      seen.alarms.push(this);
    }
    postMessage(milliseconds) {
      this.posts++;
      this.due = milliseconds >= 0 && !this.terminated ? now + milliseconds : null;
    }
    terminate() {
      this.terminated = true;
      this.due = null;
    }
  }
  window.Worker = VirtualAlarm;

  let seed = 1;
  crypto.getRandomValues = (array) => {
    for (let i = 0; i < array.length; i++)
      array[i] = seed++;
    return array;
  };

  // Every wake-up due by `target` goes off at its own time, in order.
  probe.advanceTo = (target) => {
    for (;;) {
      const due = seen.alarms.filter((a) => a.due !== null && a.due <= target).sort((a, b) => a.due - b.due)[0];
      if (!due)
        break;
      now = Math.max(now, due.due);
      due.due = null;
      const before = realNow();
      due.onmessage({ data: 0 });
      seen.wakes.push({ at: now, cost: realNow() - before });
    }
    now = Math.max(now, target);
  };
})();
