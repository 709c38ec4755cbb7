#pragma once

#include "ui/design.h"

#include <cstdint>
#include <string>
#include <vector>

// The controls of the window as plain objects: what each one is, where it
// lies and what it currently shows. They know nothing of any toolkit.
//
// The show changes controls only through six operations: show or hide a
// panel, shape or line; set a shape's width; set a label's caption; enable
// or disable a timer; and, on the window, beep and end. Each change is
// reported to the window's Host, which draws it on its next repaint.

namespace ui {

class Host;
class Panel;

enum class Kind { Panel, Label, Button, Image, Shape, Line, Timer };
enum class Change { Visible, Width, Caption, Enabled };

inline constexpr std::int16_t noIndex = -1;

class Control {
public:
    Control(Kind kind, const char* name, std::int16_t index = noIndex)
        : kind_(kind), name_(name), index_(index)
    {
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const char* name() const { return name_; }
    std::int16_t index() const { return index_; } // noIndex outside a control array
    std::string displayName() const;               // "Line1(3)", "boxBin"

    const Bounds& bounds() const { return bounds_; }
    Panel* container() const { return container_; }

    // The control's own visible flag...
    bool visible() const { return visible_; }
    // ...and whether it can be seen: a hidden panel hides all it holds.
    bool shown() const;

    // Called once, while the window is built from its layout tables.
    void place(Panel* container, const Bounds& bounds);
    void attach(Host* host) { host_ = host; }

protected:
    void setVisibleFlag(bool visible);
    void setDesignVisible(bool visible) { visible_ = visible; }
    void setDesignWidth(Twips width) { bounds_.width = width; }
    void notify(Change change);

private:
    Kind kind_;
    const char* name_;
    std::int16_t index_;
    Bounds bounds_;
    Panel* container_ = nullptr;
    Host* host_ = nullptr;
    bool visible_ = true;
};

class Panel final : public Control {
public:
    explicit Panel(const char* name, std::int16_t index = noIndex) : Control(Kind::Panel, name, index) {}

    void design(const PanelDesign& d);
    const PanelDesign& design() const { return design_; }
    void setVisible(bool visible) { setVisibleFlag(visible); }

    // Topmost first, as the layout table lists them. Timers are not here.
    const std::vector<Control*>& children() const { return children_; }
    void adopt(Control& child) { children_.push_back(&child); }

private:
    PanelDesign design_;
    std::vector<Control*> children_;
};

class Label final : public Control {
public:
    explicit Label(const char* name, std::int16_t index = noIndex) : Control(Kind::Label, name, index) {}

    void design(const LabelDesign& d);
    const LabelDesign& design() const { return design_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

private:
    LabelDesign design_;
    std::string caption_;
};

class Button final : public Control {
public:
    explicit Button(const char* name, std::int16_t index = noIndex) : Control(Kind::Button, name, index) {}

    void design(const ButtonDesign& d) { design_ = d; }
    const ButtonDesign& design() const { return design_; }
    const char* caption() const { return design_.caption; }
    bool enabled() const { return design_.enabled; }

private:
    ButtonDesign design_;
};

class Image final : public Control {
public:
    explicit Image(const char* name, std::int16_t index = noIndex) : Control(Kind::Image, name, index) {}

    void design(const ImageDesign& d) { design_ = d; }
    const ImageDesign& design() const { return design_; }

private:
    ImageDesign design_;
};

class Shape final : public Control {
public:
    explicit Shape(const char* name, std::int16_t index = noIndex) : Control(Kind::Shape, name, index) {}

    void design(const ShapeDesign& d) { design_ = d; }
    const ShapeDesign& design() const { return design_; }
    void setVisible(bool visible) { setVisibleFlag(visible); }
    void setWidth(Twips width);

private:
    ShapeDesign design_;
};

class Line final : public Control {
public:
    explicit Line(const char* name, std::int16_t index = noIndex) : Control(Kind::Line, name, index) {}

    void design(const LineDesign& d);
    const LineDesign& design() const { return design_; }
    void setVisible(bool visible) { setVisibleFlag(visible); }

private:
    LineDesign design_;
};

class Timer final : public Control {
public:
    explicit Timer(const char* name, std::int16_t index = noIndex) : Control(Kind::Timer, name, index) {}

    void design(const TimerDesign& d);
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace ui
