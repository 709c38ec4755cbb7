// The classic Windows look that the old-system dialogs are painted in: its
// colour scheme and the bevels, title bars and buttons built from it.
//
// Every helper paints whole pixels with antialiasing off, as the window
// system of that era did, so the pictures hold only the scheme's colours and
// the program's own controls, drawn in the same scheme, meet them without a
// seam.
#pragma once

#include "ui/surface.h"

#include <QRect>
#include <QRgb>
#include <QString>

class QPainter;

namespace drawart {

struct Faces;

namespace classic {

// The scheme is the model's own (ui/colour.h), so the program's controls
// and the pictures cannot drift apart.
inline constexpr QRgb buttonFace = ui::toPixel(ui::colours::buttonFace);
inline constexpr QRgb highlight = ui::toPixel(ui::colours::buttonHighlight); // the brightest 3D shade
inline constexpr QRgb light = ui::toPixel(ui::colours::light);
inline constexpr QRgb shadow = ui::toPixel(ui::colours::buttonShadow);
inline constexpr QRgb darkShadow = ui::toPixel(ui::colours::darkShadow);
inline constexpr QRgb activeCaption = ui::toPixel(ui::colours::activeTitle);
inline constexpr QRgb captionText = ui::toPixel(ui::colours::activeTitleText);
inline constexpr QRgb text = ui::toPixel(ui::colours::buttonText);

// Fills a rectangle of whole pixels.
void fill(QPainter& painter, const QRect& area, QRgb colour);

// One ring of a bevel: the top row and left column in topLeft, the bottom row
// and right column in bottomRight. The bottom-right lines run the full length
// and so own the two corners where the colours meet, as the system's own edge
// drawing does.
void ring(QPainter& painter, const QRect& outer, QRgb topLeft, QRgb bottomRight);

// A raised two-pixel edge, the one round windows: light grey outside, white
// inside. Returns the area inside it.
QRect raisedEdge(QPainter& painter, const QRect& outer);

// The raised edge of push buttons, which turns the top-left pair round so
// that the white line lies outermost and the button looks lit from its own
// face. Returns the area inside it.
QRect buttonEdge(QPainter& painter, const QRect& outer);

// A sunken two-pixel edge, the one round fields and progress wells.
// Returns the area inside it.
QRect sunkenEdge(QPainter& painter, const QRect& outer);

// A dialog window filling the whole picture: raised edge, one pixel of
// button face, then the face-coloured client. Returns the area inside the
// frame, where the title bar begins.
QRect dialogFrame(QPainter& painter, const QRect& outer);

// The active title bar: dark blue with the caption in bold white at its left.
void titleBar(QPainter& painter, const Faces& faces, const QRect& bar, const QString& caption);

// The small close button at the right of a title bar, with its cross.
void closeBox(QPainter& painter, const QRect& box);

// A push button with its caption centred.
void pushButton(QPainter& painter, const Faces& faces, const QRect& button, const QString& caption);

} // namespace classic
} // namespace drawart
