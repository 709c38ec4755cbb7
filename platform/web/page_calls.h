#pragma once

#include <cstdint>

// What the binding asks of the page: the functions of js/library.js,
// which hand each call to the page's scripts (js/).

extern "C" {

// The canvas is now `width` x `height` device pixels, shown from the RGBA
// pixels at `rgba`, a row after another.
void quorvel_resize(const std::uint8_t* rgba, int width, int height);
// Those pixels changed in this rectangle.
void quorvel_present(int x, int y, int width, int height);

void quorvel_wake_after(double milliseconds);
void quorvel_cancel_wake();

void quorvel_beep();
// The show is over: the page lets go of it.
void quorvel_end();

// The buttons a screen reader is shown, in the order Tab visits them:
// cleared, then added one by one; `index` is the button's place in the
// runner's list. The focused one is named by that index, or -1.
void quorvel_mirror_clear();
void quorvel_mirror_add(int index, const char* caption, int enabled);
void quorvel_mirror_focus(int index);

// A number from the browser's random source.
std::uint32_t quorvel_random();
}
