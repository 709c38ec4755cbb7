#pragma once

#include "show/stages.h"

#include <QJsonObject>

// The in-process timing run as JSON, for bench/report.py to tabulate.

namespace bench {

struct RunFacts {
    QString method;
    double cpuMs = 0;  // this process's user and system time from the click to the end
    double wallMs = 0; // the same span by the steady clock
};

// The raw ticks go along, so that any figure can be checked or found again.
QJsonObject toJson(const ShowResult& show, std::span<const TickSample> ticks, const RunFacts& facts);

} // namespace bench
