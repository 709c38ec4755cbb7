#pragma once

#include "ui/controls.h"

#include <QWidget>

#include <functional>

namespace ui::qt {

struct PaintKit;

// A panel as widgets: the outer widget draws the sunken edge, if any, and
// the client area inside it draws the background and every windowless
// control, bottom-most first. Child panels and buttons are real child
// widgets of the client area, so they lie above what it paints, and all
// of it is clipped at the client area's edge.
class PanelWidget final : public QWidget {
public:
    using Press = std::function<void(QMouseEvent&)>;

    PanelWidget(const Panel& panel, PaintKit& kit, QWidget* parent);

    QWidget* clientArea() const { return client_; }
    // Presses that reach the bare client area; other panels swallow them.
    void onPress(Press press);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel& panel_;
    QWidget* client_;
};

} // namespace ui::qt
