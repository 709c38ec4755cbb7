// Prints, as shell assignments, what the end-to-end cases need to know of
// the window: where its buttons lie and when the beeps come. They are read
// from the window's own layout and timeline, so the cases never keep a
// second copy of a position or a time.
//
//   facts > facts.sh

#include "core/headless.h"
#include "ui/frame.h"
#include "screens/timeline.h"

#include <cstdio>

namespace {

// NAME=(x0 y0 x1 y1), inclusive, and NAME_AT=(x y) in its middle.
void button(const char* name, const ui::Button& b)
{
    const ui::PixelRect r = ui::onWindow(b);
    std::printf("%s_BUTTON=(%d %d %d %d)\n", name, r.x0, r.y0, r.x1 - 1, r.y1 - 1);
    std::printf("%s_AT=(%d %d)\n", name, (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
}

} // namespace

int main()
{
    core::Headless show;
    const frmSynlig& f = show.show.form;
    const ui::PixelRect client = show.frame().rect();
    std::printf("CLIENT_SIZE=(%d %d)\n", client.width(), client.height());
    // The window with the classic frame the runner draws where the desktop
    // draws none (Wayland).
    const ui::Frame framed(frmSynlig::caption, client.width(), client.height());
    std::printf("FRAMED_SIZE=(%d %d)\n", framed.width(), framed.height());
    button("BEGIN", f.Command1(2));
    button("CANCEL", f.Command1(1));
    button("OK", f.buttOK);
    button("CLOSE", f.Command2);
    button("INFO", f.Command1(0));
    button("X", f.Command3);
    // The beeps, in seconds after "Börja".
    std::printf("BELLS_AT=(%.3f %.3f)\n", screens::timeline::beeps[0] / 1000.0, screens::timeline::beeps[1] / 1000.0);
    // A row across the disk map's first line: a few pixels of the white
    // strip on each side of it, and no other line.
    const ui::PixelRect line = ui::onWindow(f.Line1(0));
    std::printf("FIRST_LINE_PROBE=(%d %d 12 1)\n", line.x0 - 6, line.y0 + 17);
    std::printf("FIRST_LINE_AFTER=%.3f\n", screens::timeline::scan.intervalMs / 1000.0);
    return 0;
}
