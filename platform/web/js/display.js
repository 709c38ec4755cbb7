// The show's window on the page: a canvas of exactly the binding's device
// pixels, shown at its own size in device pixels, so that every pixel the
// painter drew reaches the screen unchanged at any zoom. The window sits in
// the middle of the page, on a whole device pixel, until the user moves it
// by its title bar.
const display = {
  window: null,
  canvas: null,
  context: null,
  image: null,
  rgba: 0,
  width: 0,
  height: 0,
  // Where the user put the window, in CSS pixels; null while centred.
  placed: null,

  attach(windowElement, canvas) {
    this.window = windowElement;
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
  },

  resize(rgba, width, height) {
    this.rgba = rgba;
    this.width = width;
    this.height = height;
    this.image = null;
    this.canvas.width = width;
    this.canvas.height = height;
    this.place();
  },

  // The binding's pixels as an image, without a copy; made anew when the
  // program's memory has grown, which leaves the old view empty.
  pixels() {
    if (!this.image || this.image.data.buffer !== HEAPU8.buffer) {
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, this.rgba, this.width * this.height * 4);
      this.image = new ImageData(bytes, this.width, this.height);
    }
    return this.image;
  },

  present(x, y, width, height) {
    this.context.putImageData(this.pixels(), 0, 0, x, y, width, height);
  },

  // Sizes the window for the page's current device pixel ratio and puts
  // it in place: centred, or where the user moved it.
  place() {
    const ratio = devicePixelRatio;
    this.canvas.style.width = this.width / ratio + 'px';
    this.canvas.style.height = this.height / ratio + 'px';
    const centred = (room, size) => Math.max(0, Math.round((room * ratio - size) / 2)) / ratio;
    const left = this.placed ? this.placed.left : centred(innerWidth, this.width);
    const top = this.placed ? this.placed.top : centred(innerHeight, this.height);
    this.window.style.left = Math.round(left * ratio) / ratio + 'px';
    this.window.style.top = Math.round(top * ratio) / ratio + 'px';
  },

  moveTo(left, top) {
    this.placed = { left, top };
    this.place();
  },

  // An event's position on the canvas, in device pixels.
  onCanvas(event) {
    const r = this.canvas.getBoundingClientRect();
    return [((event.clientX - r.left) * this.width) / r.width, ((event.clientY - r.top) * this.height) / r.height];
  },
};
