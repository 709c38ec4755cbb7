// The beep: a short bell, an oscillator under an envelope, so there is no
// sound file to fetch. Browsers let a page make sound only after a gesture,
// so the audio context is made and resumed inside the first one (the press
// of "Börja", by pointer or key), never before: an event that is no
// gesture (the Escape key) leaves it unmade. A beep before that is not
// heard.
const bell = {
  context: null,

  unlock() {
    if (this.context || !navigator.userActivation.isActive)
      return;
    this.context = new AudioContext();
    this.context.resume();
  },
  ring() {
    const c = this.context;
    if (!c || c.state !== 'running')
      return;
    // A bright tone with a fast attack that dies away within a third of a
    // second, as a desktop's bell does.
    const t = c.currentTime;
    const tone = c.createOscillator();
    const envelope = c.createGain();
    tone.type = 'triangle';
    tone.frequency.setValueAtTime(880, t);
    envelope.gain.setValueAtTime(0, t);
    envelope.gain.linearRampToValueAtTime(0.3, t + 0.005);
    envelope.gain.exponentialRampToValueAtTime(0.001, t + 0.3);
    tone.connect(envelope).connect(c.destination);
    tone.start(t);
    tone.stop(t + 0.32);
  },
  close() {
    if (this.context)
      this.context.close();
    this.context = null;
  },
};
