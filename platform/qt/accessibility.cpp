#include "platform/qt/accessibility.h"

#include "platform/qt/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include <vector>

namespace platform::qt {

using namespace ui;

namespace {

const char* const runnerProperty = "quorvel-runner";

class ButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ButtonAccessible(Window& window, Runner& runner, const Button& button)
        : window_(window), runner_(runner), button_(button)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_.windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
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
        return {window_.mapToGlobal(QPoint(r.x0, r.y0 + window_.showTop())), QSize(r.width(), r.height())};
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !button_.shown();
        s.disabled = !button_.enabled();
        s.focusable = runner_.reachable(button_);
        s.focused = runner_.focused() == &button_ && window_.hasFocus();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            window_.press(button_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Window& window_;
    Runner& runner_;
    const Button& button_;
};

class WindowAccessible final : public QAccessibleWidget {
public:
    WindowAccessible(Window& window, Runner& runner) : QAccessibleWidget(&window, QAccessible::Window), runner_(runner)
    {
        for (const Button* b : runner.buttons()) {
            auto* child = new ButtonAccessible(window, runner, *b);
            QAccessible::registerAccessibleInterface(child);
            buttons_.push_back(child);
        }
    }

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
            if (!b->state().invisible && b->rect().contains(x, y))
                return b;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (runner_.buttons()[i] == runner_.focused())
                return buttons_[i];
        }
        return nullptr;
    }

private:
    Runner& runner_;
    std::vector<ButtonAccessible*> buttons_;
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* window = qobject_cast<Window*>(object);
    if (!window)
        return nullptr;
    auto* runner = static_cast<Runner*>(window->property(runnerProperty).value<void*>());
    return runner ? new WindowAccessible(*window, *runner) : nullptr;
}

} // namespace

void installAccessibility(Window& window, Runner& runner)
{
    window.setProperty(runnerProperty, QVariant::fromValue(static_cast<void*>(&runner)));
    // Once, however many windows there have been.
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

void focusMoved(Window& window, Runner& runner)
{
    if (!QAccessible::isActive())
        return;
    const auto& buttons = runner.buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == runner.focused()) {
            QAccessibleEvent event(&window, QAccessible::Focus);
            event.setChild(static_cast<int>(i));
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace platform::qt
