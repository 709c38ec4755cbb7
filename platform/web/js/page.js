// The page around the show: it starts the binding once the program has
// loaded, and at the show's end lets go of it and says the show is over.
const page = {
  start() {
    const win = document.getElementById('window');
    display.attach(win, document.getElementById('screen'));
    mirror.attach(document.getElementById('buttons'), win, (index) => {
      bell.unlock();
      _web_press(index);
    });
    alarm.start(() => _web_wake());
    _web_start(devicePixelRatio);
    input.attach();
    win.focus();
    _web_activated(document.hasFocus() ? 1 : 0);
  },

  // Called from inside the event that ended the show. A script may close
  // only a window that a script opened; elsewhere the show's window leaves
  // the page, and a line says the show is over.
  end() {
    input.detach();
    alarm.stop();
    bell.close();
    window.close();
    if (window.closed)
      return;
    display.window.remove();
    const ended = document.getElementById('ended');
    const again = ended.querySelector('button');
    again.addEventListener('click', () => location.reload());
    ended.hidden = false;
    again.focus();
  },
};

Module.onRuntimeInitialized = () => page.start();
