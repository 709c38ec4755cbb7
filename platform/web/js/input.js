// The user's input, handed to the binding: the pointer on the canvas,
// captured while held so that a release outside the window still arrives;
// the keys while the window has the focus; the window's activation; the tab
// shown again; a change of zoom. Every listener is registered through
// listen(), so the show's end removes them all at once.
const input = {
  controller: new AbortController(),
  // Where the pointer holds the title bar, while the window is dragged.
  grip: null,

  listen(target, type, listener, options) {
    target.addEventListener(type, listener, Object.assign({ signal: this.controller.signal }, options));
  },
  detach() {
    this.controller.abort();
  },

  attach() {
    const canvas = display.canvas;
    const win = display.window;
    this.listen(canvas, 'pointerdown', (event) => {
      bell.unlock();
      canvas.setPointerCapture(event.pointerId);
      const [x, y] = display.onCanvas(event);
      if (_web_pointer_down(x, y, event.button, event.shiftKey, event.ctrlKey, event.altKey)) {
        const r = win.getBoundingClientRect();
        this.grip = { x: event.clientX - r.left, y: event.clientY - r.top };
      }
    });
    this.listen(canvas, 'pointermove', (event) => {
      if (this.grip)
        display.moveTo(event.clientX - this.grip.x, event.clientY - this.grip.y);
      const [x, y] = display.onCanvas(event);
      _web_pointer_move(x, y);
    });
    this.listen(canvas, 'pointerup', (event) => {
      this.grip = null;
      const [x, y] = display.onCanvas(event);
      _web_pointer_up(x, y, event.button);
    });
    // The browser took the pointer over (a touch turned into a gesture of
    // its own): the held button springs back, as if let go off the window.
    this.listen(canvas, 'pointercancel', () => {
      this.grip = null;
      _web_pointer_up(-1, -1, 0);
    });
    this.listen(canvas, 'contextmenu', (event) => event.preventDefault());

    // Tab and the space bar would leave the show or scroll the page, and
    // the arrows scroll it too. With Ctrl, Alt or Meta a key is the
    // browser's.
    const showKeys = new Set(['Tab', ' ', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);
    const key = (event, handle) => {
      if (event.ctrlKey || event.altKey || event.metaKey)
        return;
      if (showKeys.has(event.key))
        event.preventDefault();
      // The keyboard's auto-repeat is not a key pressed again.
      if (!event.repeat)
        handle();
    };
    this.listen(win, 'keydown', (event) =>
      key(event, () => {
        bell.unlock();
        ccall('web_key_down', null, ['string', 'number'], [event.key, event.shiftKey]);
      }));
    this.listen(win, 'keyup', (event) =>
      key(event, () => ccall('web_key_up', null, ['string', 'number'], [event.key, event.shiftKey])));

    // The window is the active one while the focus is in it: not while
    // another tab or program has the focus, nor after a click on the page
    // around it, as a click on the desktop would leave no window active.
    this.listen(win, 'focusin', () => _web_activated(1));
    this.listen(win, 'focusout', (event) => _web_activated(win.contains(event.relatedTarget) ? 1 : 0));
    this.listen(window, 'blur', () => _web_activated(0));
    this.listen(window, 'focus', () => _web_activated(win.contains(document.activeElement) ? 1 : 0));
    // Ticks that fell due while the tab was hidden run at once.
    this.listen(document, 'visibilitychange', () => _web_wake());
    this.listen(window, 'resize', () => display.place());
    this.watchRatio();
  },

  // Zooming changes the device pixel ratio; the window is enlarged anew
  // for the new one.
  watchRatio() {
    const query = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
    this.listen(query, 'change', () => {
      _web_rescale(devicePixelRatio);
      display.place();
      this.watchRatio();
    }, { once: true });
  },
};
