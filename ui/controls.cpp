/*
 * Controls store their name, index, placement and visibility. Runtime setters store the new value,
 * then report it to the attached Host through notify. The design calls copy layout properties
 * without notifying.
 */
#include "ui/controls.h"

#include "ui/host.h"

namespace ui {

// For example, Line1 with index 3 gives "Line1(3)", and a control outside an array keeps its bare
// name.
std::string Control::displayName() const
{
    std::string name = name_;
    if (index_ != noIndex)
        name.append("(").append(std::to_string(index_)).append(")");
    return name;
}

bool Control::shown() const
{
    // Walks up through the containers until the top, whose container is null; any hidden ancestor
    // hides this control.
    for (const Control* c = this; c; c = c->container_) {
        if (!c->visible_)
            return false;
    }
    return true;
}

void Control::place(Panel* container, const Bounds& bounds)
{
    container_ = container;
    bounds_ = bounds;
}

void Control::setVisibleFlag(bool visible)
{
    // The flag is set before notify, so the Host sees the new value.
    visible_ = visible;
    notify(Change::Visible);
}

void Control::notify(Change change)
{
    // With no Host attached, the change is stored but not reported.
    if (host_)
        host_->changed(*this, change);
}

void Panel::design(const PanelDesign& d)
{
    design_ = d;
    // setDesignVisible sends no notification while the window is being built.
    setDesignVisible(d.visible);
}

void Label::design(const LabelDesign& d)
{
    design_ = d;
    caption_ = d.caption;
}

void Label::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    notify(Change::Caption);
}

void Shape::setWidth(Twips width)
{
    // The width lives in the bounds, so painting that reads bounds picks it up.
    setDesignWidth(width);
    notify(Change::Width);
}

void Line::design(const LineDesign& d)
{
    design_ = d;
}

void Timer::design(const TimerDesign& d)
{
    interval_ = d.interval;
    enabled_ = d.enabled;
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    notify(Change::Enabled);
}

} // namespace ui
