// Reads the show's window as a screen reader does, through Active
// Accessibility from another process, and prints what it found: the client
// area's object, then each child a line, with its name, role, states,
// place on the screen and default action. Given a button's name, it then
// does that button's default action and prints the call's status.
//
//   read_buttons.exe [NAME]
//
// Prints UTF-8:
//   client "Quorvel" client focusable focused; 2 children
//   1 "Börja" push button focusable focused at 160,235 55x22 "Press"
//   press "Avbryt": 0x00000000
// Exits 1 when the window or its object cannot be had.

#include "platform/win32/iaccessible.h"
#include "platform/win32/window_class.h"

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The first call measures with length -1, so n counts the terminating zero; for L"Börja" n is 7
// and the string holds 6 bytes, and the second call writes all 7 into data(), the last onto the
// string's own terminator. Null text or a failed measure gives an empty string.
std::string utf8(const wchar_t* text)
{
    if (!text)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

// No escaping is done; the same quoting is used to print and to match the NAME argument.
std::string quoted(const std::string& text)
{
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

// The returned VARIANT names child `id`, or the object itself when `id` is CHILDID_SELF.
VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = id;
    return v;
}

// A failure prints unquoted "(no name)", so it stays distinct from an empty name, which prints as
// "".
std::string name(IAccessible& object, LONG id)
{
    BSTR text = nullptr;
    if (FAILED(object.get_accName(child(id), &text)) || !text)
        return "(no name)";
    std::string out = quoted(utf8(text));
    SysFreeString(text);
    return out;
}

// Only the client and push-button roles get words; any other role prints as its number.
std::string role(IAccessible& object, LONG id)
{
    VARIANT v;
    VariantInit(&v);
    if (FAILED(object.get_accRole(child(id), &v)) || V_VT(&v) != VT_I4)
        return "(no role)";
    switch (V_I4(&v)) {
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_PUSHBUTTON: return "push button";
    default: return "role " + std::to_string(V_I4(&v));
    }
}

// Known bits are named in the table's order and cleared, and whatever bits remain print as one
// decimal number; focusable plus focused gives "focusable focused", no bits at all gives "normal".
std::string states(IAccessible& object, LONG id)
{
    VARIANT v;
    VariantInit(&v);
    if (FAILED(object.get_accState(child(id), &v)) || V_VT(&v) != VT_I4)
        return "(no state)";
    static constexpr struct {
        LONG bit;
        const char* word;
    } words[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_FOCUSABLE, "focusable"},
                 {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_PRESSED, "pressed"},
                 {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_OFFSCREEN, "offscreen"}};
    LONG left = V_I4(&v);
    std::string out;
    for (const auto& w : words) {
        if (left & w.bit) {
            out += out.empty() ? "" : " ";
            out += w.word;
            left &= ~w.bit;
        }
    }
    if (left)
        out.append(out.empty() ? "" : " ").append(std::to_string(left));
    return out.empty() ? "normal" : out;
}

// Screen coordinates: left,top then width x height.
std::string location(IAccessible& object, LONG id)
{
    LONG x = 0, y = 0, w = 0, h = 0;
    if (FAILED(object.accLocation(&x, &y, &w, &h, child(id))))
        return "nowhere";
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld %ldx%ld", x, y, w, h);
    return text;
}

std::string action(IAccessible& object, LONG id)
{
    BSTR text = nullptr;
    if (FAILED(object.get_accDefaultAction(child(id), &text)) || !text)
        return "(no action)";
    std::string out = quoted(utf8(text));
    SysFreeString(text);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const HWND window = FindWindowW(platform::win32::windowClass, nullptr);
    if (!window) {
        std::puts("no window");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* client = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                     platform::win32::accessibleInterface,
                                                     reinterpret_cast<void**>(&client));
    if (FAILED(found) || !client) {
        std::printf("no object: 0x%08lx\n", static_cast<unsigned long>(found));
        return 1;
    }
    LONG count = 0;
    client->get_accChildCount(&count);
    // If the count call fails, count stays 0 and no children are asked for.
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (count > 0)
        AccessibleChildren(client, 0, count, children.data(), &obtained);
    std::printf("client %s %s %s; %ld children\n", name(*client, CHILDID_SELF).c_str(),
                role(*client, CHILDID_SELF).c_str(), states(*client, CHILDID_SELF).c_str(), obtained);

    LONG pressed = -1;
    // Only the `obtained` children that AccessibleChildren filled are walked, which may be fewer
    // than count; children that are objects rather than ids are cleared and skipped.
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& c = children[static_cast<std::size_t>(i)];
        if (V_VT(&c) != VT_I4) {
            std::printf("%ld is not a simple element\n", i + 1);
            VariantClear(&c);
            continue;
        }
        const LONG id = V_I4(&c);
        const std::string n = name(*client, id);
        std::printf("%ld %s %s %s at %s %s\n", id, n.c_str(), role(*client, id).c_str(), states(*client, id).c_str(),
                    location(*client, id).c_str(), action(*client, id).c_str());
        // Matching compares quoted strings, so the argument must equal the whole name; when
        // several children match, the last one is pressed.
        if (argc == 2 && n == quoted(argv[1]))
            pressed = id;
    }
    if (argc == 2) {
        if (pressed < 0) {
            std::printf("press \"%s\": no such button\n", argv[1]);
        } else {
            const HRESULT status = client->accDoDefaultAction(child(pressed));
            std::printf("press \"%s\": 0x%08lx\n", argv[1], static_cast<unsigned long>(status));
        }
    }
    // The interface is released before COM is shut down on this thread.
    client->Release();
    CoUninitialize();
    return 0;
}
