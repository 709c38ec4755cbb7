// The floor the program's start-up and memory are compared with: the least
// a Qt Widgets program does to show one empty window of the show's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(444, 263);
    window.show();
    return QApplication::exec();
}
