// The floor the program's start-up and memory are compared with: the least
// a Qt Gui program does to show one window of the show's size and fill it
// once through a backing store, with no session bus to reach and, on
// Wayland, no decoration of Qt's (which would load OpenGL), as the program
// is set up and built. Of the show it takes the window's size alone, from
// the layout, at compile time: it links nothing of the show.

#include "core/frmSynlig.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

namespace {

class Floor final : public QWindow {
public:
    Floor() : store_(this) { setSurfaceType(QSurface::RasterSurface); }

protected:
    void exposeEvent(QExposeEvent*) override
    {
        if (!isExposed())
            return;
        const QRect all(QPoint(), size());
        store_.resize(size());
        store_.beginPaint(all);
        QPainter(store_.paintDevice()).fillRect(all, Qt::lightGray);
        store_.endPaint();
        store_.flush(all);
    }

private:
    QBackingStore store_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    QGuiApplication app(argc, argv);
    Floor window;
    window.setTitle(QStringLiteral("Floor"));
    constexpr ui::PixelRect client = ui::toPixels(frmSynlig::clientBounds);
    window.resize(client.width(), client.height());
    window.show();
    return QGuiApplication::exec();
}
