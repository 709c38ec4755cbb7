// The functions the binding calls (page_calls.h), each handed on to the
// page's scripts, which the glue carries in the same scope.

mergeInto(LibraryManager.library, {
  quorvel_resize: function (rgba, width, height) {
    display.resize(rgba, width, height);
  },
  quorvel_present: function (x, y, width, height) {
    display.present(x, y, width, height);
  },
  quorvel_wake_after: function (milliseconds) {
    alarm.wakeAfter(milliseconds);
  },
  quorvel_cancel_wake: function () {
    alarm.cancel();
  },
  quorvel_beep: function () {
    bell.ring();
  },
  quorvel_end: function () {
    page.end();
  },
  quorvel_mirror_clear: function () {
    mirror.clear();
  },
  quorvel_mirror_add: function (index, caption, enabled) {
    mirror.add(index, UTF8ToString(caption), enabled !== 0);
  },
  quorvel_mirror_focus: function (index) {
    mirror.focus(index);
  },
  quorvel_random: function () {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  },
});
