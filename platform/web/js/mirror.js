// A real button for each button the show has on screen, visually hidden,
// for screen readers: the canvas is only pixels to them. They keep the
// show's order and captions, a greyed one is disabled, and pressing one
// presses the show's button. They stay out of the page's Tab order, since
// Tab moves the show's own focus; the window names the focused one as its
// active descendant, so a screen reader follows that focus.
const mirror = {
  list: null,
  owner: null,
  onPress: null,

  attach(list, owner, onPress) {
    this.list = list;
    this.owner = owner;
    this.onPress = onPress;
  },
  clear() {
    this.list.replaceChildren();
  },
  add(index, caption, enabled) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'button-' + index;
    button.tabIndex = -1;
    button.textContent = caption;
    button.disabled = !enabled;
    input.listen(button, 'click', () => this.onPress(index));
    this.list.append(button);
  },
  focus(index) {
    if (index >= 0)
      this.owner.setAttribute('aria-activedescendant', 'button-' + index);
    else
      this.owner.removeAttribute('aria-activedescendant');
  },
};
