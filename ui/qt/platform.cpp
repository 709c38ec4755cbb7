#include "ui/qt/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui::qt {

void preparePlatform()
{
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace ui::qt
