#include "ui/qt/panel_widget.h"

#include "ui/qt/classic_look.h"
#include "ui/qt/paint.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <ranges>

namespace ui::qt {

namespace {

class ClientArea final : public QWidget {
public:
    ClientArea(const Panel& panel, PaintKit& kit, QWidget* parent)
        : QWidget(parent), panel_(panel), kit_(kit)
    {
        // Every pixel is painted here, so Qt need not clear them first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    PanelWidget::Press press;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.fillRect(rect(), toQColor(panel_.design().background));
        for (const Control* child : std::views::reverse(panel_.children())) {
            if (child->visible() && child->kind() != Kind::Panel && child->kind() != Kind::Button)
                if (event->region().intersects(kit_.rectOf(*child)))
                    paintControl(painter, *child, kit_);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (press)
            press(*event);
    }

private:
    const Panel& panel_;
    PaintKit& kit_;
};

} // namespace

PanelWidget::PanelWidget(const Panel& panel, PaintKit& kit, QWidget* parent)
    : QWidget(parent), panel_(panel), client_(new ClientArea(panel, kit, this))
{
    // The edge and the client area between them paint every pixel, so Qt
    // need not paint what lies beneath a panel, such as the whole scan
    // screen under the start screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const PixelRect r = toPixels(panel.bounds());
    setGeometry(r.x0, r.y0, r.width(), r.height());
    const int edge = panel.design().border == Border::Sunken ? sunkenEdgeWidth : 0;
    client_->setGeometry(rect().adjusted(edge, edge, -edge, -edge));
    setVisible(panel.visible());
}

void PanelWidget::onPress(Press press)
{
    static_cast<ClientArea*>(client_)->press = std::move(press);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    if (panel_.design().border != Border::Sunken)
        return;
    QPainter painter(this);
    paintSunkenEdge(painter, rect());
}

} // namespace ui::qt
