/*
 * Exposes the window's self-drawn buttons to Qt's accessibility layer. makeAccessible builds a
 * window interface that creates and registers one button interface for each entry of
 * runner.buttons(), in that order, so a child's index is the runner's index; the window interface
 * deletes them when it goes. Each button interface reads its caption, visibility, enabled state
 * and focus live from the runner and the button, and queues presses onto the window's event loop.
 * focusMoved announces the focused button by that same index.
 */
#include "platform/qt/accessibility.h"

#include "platform/qt/window.h"

#include <QAccessible>
#include <QGuiApplication>

#include <memory>
#include <vector>

namespace platform::qt {

using namespace ui;

namespace {

// One button as a childless push button with a single press action; it holds references only, so
// the window, runner and button must outlive it.
class ButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ButtonAccessible(Window& window, Runner& runner, const Button& button, QAccessibleInterface& parent)
        : window_(window), runner_(runner), button_(button), parent_(parent)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return &window_; }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromUtf8(button_.caption()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const PixelRect r = onWindow(button_);
        const Position origin = runner_.clientOrigin();
        // The button's rectangle is in client-area pixels; adding the runner's client origin
        // places it on the surface, and mapToGlobal then takes it to screen coordinates.
        return {window_.mapToGlobal(QPoint(r.x0 + origin.x, r.y0 + origin.y)), QSize(r.width(), r.height())};
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !button_.shown();
        s.disabled = !button_.enabled();
        // Focusable follows the runner's reachability, while focused also needs an active window,
        // so a button of an inactive window is never reported as focused.
        s.focusable = runner_.reachable(button_);
        s.focused = runner_.focused() == &button_ && window_.isActive();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The press waits for the event loop, so the screen reader has its
    // answer before a press that ends the show ends the program.
    void doAction(const QString& name) override
    {
        if (name != pressAction())
            return;
        // Plain pointers are captured because the queued call runs after doAction returns; with
        // the window as context object, Qt drops the call if the window is destroyed first.
        Window* window = &window_;
        const Button* button = &button_;
        QMetaObject::invokeMethod(window, [window, button] { window->press(*button); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Window& window_;
    Runner& runner_;
    const Button& button_;
    QAccessibleInterface& parent_;
};

class WindowAccessible final : public QAccessibleInterface {
public:
    WindowAccessible(Window& window, Runner& runner) : window_(window), runner_(runner)
    {
        // Children are made in runner order and registered, so Qt assigns each one a unique id.
        for (const Button* b : runner.buttons()) {
            auto* child = new ButtonAccessible(window, runner, *b, *this);
            QAccessible::registerAccessibleInterface(child);
            buttons_.push_back(child);
        }
    }

    ~WindowAccessible() override
    {
        // Deleting through the unique ids unregisters each child with Qt as well as freeing it.
        for (ButtonAccessible* b : buttons_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(b));
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return &window_; }
    QWindow* window() const override { return &window_; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }

    int childCount() const override { return static_cast<int>(buttons_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i] == child)
                return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (ButtonAccessible* b : buttons_) {
            // Hidden buttons are skipped; x and y are screen coordinates, the same space rect()
            // returns.
            if (!b->state().invisible && b->rect().contains(x, y))
                return b;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            // Indexing runner.buttons() by i relies on buttons_ having been built from that same
            // list in the same order; with no match, the result is nullptr.
            if (runner_.buttons()[i] == runner_.focused())
                return buttons_[i];
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? window_.title() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return window_.geometry(); }
    QAccessible::Role role() const override { return QAccessible::Window; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !window_.isVisible();
        s.active = window_.isActive();
        s.focusable = true;
        s.focused = window_.isActive();
        return s;
    }

private:
    Window& window_;
    Runner& runner_;
    std::vector<ButtonAccessible*> buttons_;
};

} // namespace

QAccessibleInterface* makeAccessible(Window& window, Runner& runner)
{
    auto* root = new WindowAccessible(window, runner);
    QAccessible::registerAccessibleInterface(root);
    return root;
}

void focusMoved(Window& window, Runner& runner)
{
    // Nothing is sent while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    const auto& buttons = runner.buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == runner.focused()) {
            // The event names the window as its object and the button by child index, which
            // WindowAccessible::child resolves back to the interface.
            QAccessibleEvent event(&window, QAccessible::Focus);
            event.setChild(static_cast<int>(i));
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace platform::qt
