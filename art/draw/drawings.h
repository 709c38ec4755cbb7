// One function for each picture the program shows. Each returns the finished
// picture at its exact size; writing it to a file is the caller's job.
#pragma once

#include <QImage>

namespace drawart {

struct Faces;

QImage drawBanner(const Faces& faces);
QImage drawDiskTool();
QImage drawInstallerNew(const Faces& faces);
QImage drawInstallerOld(const Faces& faces);
QImage drawCongratulation(const Faces& faces);
QImage drawFaultBox(const Faces& faces);
QImage drawWindowIcon();

} // namespace drawart
