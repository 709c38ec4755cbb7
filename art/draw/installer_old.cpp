// The old system's progress dialog, shown while the deletion runs. It is
// left empty where the program adds its own parts: the label "Deleting
// Windows: n %" above the well, and the dark blue bar that fills the well.

#include "drawings.h"

#include "classic.h"
#include "faces.h"

#include <QPainter>

namespace drawart {

QImage drawInstallerOld(const Faces& faces)
{
    QImage dialog(306, 127, QImage::Format_RGB32);
    QPainter painter(&dialog);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect client = classic::dialogFrame(painter, dialog.rect());
    const QRect bar(client.left(), client.top(), client.width(), 18);
    classic::titleBar(painter, faces, bar, QStringLiteral("Installing MacOS"));
    classic::closeBox(painter, QRect(bar.right() - 17, bar.top() + 2, 16, 14));

    // The well's outer corners are (13, 65) and (292, 87): the program's bar
    // starts one pixel left of it and ends just inside its right bevel. The
    // grey inside is the empty bar's own colour.
    const QRect well = QRect(QPoint(13, 65), QPoint(292, 87));
    classic::fill(painter, classic::sunkenEdge(painter, well), classic::buttonFace);

    // Cancel sits under the well's right end, a standard 75 x 23 button, as
    // far from the frame below as the well is from the frame at the left.
    classic::pushButton(painter, faces, QRect(well.right() - 74, 94, 75, 23), QStringLiteral("Cancel"));
    return dialog;
}

} // namespace drawart
