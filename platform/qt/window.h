#pragma once

#include "platform/qt/desktop_bell.h"
#include "platform/qt/x11.h"
#include "ui/pacer.h"
#include "ui/runner.h"
#include "ui/scale.h"

#include <QBackingStore>
#include <QWindow>

#include <memory>
#include <optional>

namespace platform::qt {

using namespace ui;

class Termination;

// The show's window on a Qt desktop, a plain QWindow whose backing store
// holds the runner's pixels. It only shows: it presents the runner's
// surface, reports the user's input and the time to the runner, wakes when
// the runner says the next tick is due, and provides the beep and the end.
// How anything looks and when anything happens is the runner's.
//
// Where the runner draws the window's frame (on Wayland, where the desktop
// leaves that to each program), the window is frameless and its surface
// is the whole framed window; a press on the title bar moves it, and the
// frame shows whether the window is active. Elsewhere the window manager
// frames it.
//
// Time comes from an alarm (ui/pacer.h): the program's goes off on a Qt
// timer, a test's on a virtual clock. Before a tick runs, every request to
// close that has reached the program wins: the display's events and the
// polite signals are taken first, so no tick beeps after a close.
class Window final : public QWindow, public Platform {
    Q_OBJECT

public:
    Window(Alarm& alarm, Termination& termination);
    ~Window() override;

    // Takes over the runner: shows the window the size of its surface,
    // titled, centred on the screen, then starts it.
    void start(Runner& runner, const char* title);

    // The alarm went off.
    void wake();

    // Platform
    void beep() override;
    void end() override;

    // A button's press action, for assistive technology.
    void press(const Button& button);

    QAccessibleInterface* accessibleRoot() const override;

signals:
    // The show is over: "Avbryt", "Stäng", "X", the close control. The
    // event loop is told to end with status 0 just after.
    void ended();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void report(const Update& update);
    void present(const QRegion& alsoShow = {});
    void paint(const QRegion& area, scale::Ratio ratio, qreal dpr);
    void announceFocus();
    void firstFrameSent();
    void centre();
    static Point onSurface(const QPointF& p);
    // The device pixels that `device` covers, in the window's logical ones.
    QRect logical(const PixelRect& device) const;

    Alarm& alarm_;
    Termination& termination_;
    Runner* runner_ = nullptr;
    std::optional<Pacer> pacer_;
    QBackingStore store_;
    // The surface as the screen gets it, enlarged where it has more than one
    // device pixel to a model pixel.
    scale::DevicePicture devicePicture_;
    // What has changed and is not yet on the screen (the window is not
    // shown yet), in logical pixels.
    QRegion unpresented_;
    std::unique_ptr<X11Connection> x11_;
    // The bell where the window system has none (Wayland).
    std::unique_ptr<DesktopBell> bell_;
    QAccessibleInterface* accessible_ = nullptr;
    const Button* focused_ = nullptr;
    bool firstFrameSent_ = false;
    bool centred_ = false;
};

} // namespace platform::qt
