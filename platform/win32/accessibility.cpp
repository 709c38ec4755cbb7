/*
 * Exposes a window's client area to Active Accessibility clients such as screen readers. On the
 * first WM_GETOBJECT for the client, Accessibility::answer creates one ClientAccessible and from
 * then on hands out references to it. The object reads the runner live on every question, and its
 * children are the shown buttons, numbered from 1 in Tab order. follow compares a snapshot of
 * shown buttons, focus and pressed button with the previous one and raises a WinEvent for each
 * kind of change. detach, which the destructor also runs, cuts the object off from the runner.
 */
#include "platform/win32/accessibility.h"

#include "platform/win32/iaccessible.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wide.h"
#include "ui/painter.h"

#include <oleacc.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace platform::win32 {

namespace {

// What the object needs of COM, from DLLs loaded at the first question.
struct Com {
    // complete() is true only when every one of the five lookups yielded a pointer, and answer
    // builds no object otherwise.
    decltype(CoInitializeEx)* initialize = systemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(CoDisconnectObject)* disconnect =
        systemFunction<decltype(CoDisconnectObject)>(L"ole32.dll", "CoDisconnectObject");
    decltype(SysAllocString)* text = systemFunction<decltype(SysAllocString)>(L"oleaut32.dll", "SysAllocString");
    decltype(LresultFromObject)* lresult =
        systemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    decltype(CreateStdAccessibleObject)* standard =
        systemFunction<decltype(CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");

    bool complete() const { return initialize && disconnect && text && lresult && standard; }
};

constexpr wchar_t pressAction[] = L"Press";

// A VT_I4 VARIANT is the form that child ids, roles and state bits take.
VARIANT integer(LONG value)
{
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

VARIANT empty()
{
    VARIANT v;
    V_VT(&v) = VT_EMPTY;
    return v;
}

// The buttons of the screen shown now, in Tab's order: child N is the Nth.
std::vector<const Button*> children(const Runner& runner)
{
    std::vector<const Button*> shown;
    for (const Button* b : runner.buttons()) {
        if (b->shown())
            shown.push_back(b);
    }
    return shown;
}

// Child ids start at 1 because 0 is CHILDID_SELF, so the second shown button is child 2. A null or
// hidden button maps to the object itself.
LONG childIdOf(const Runner& runner, const Button* button)
{
    const auto shown = children(runner);
    const auto it = std::find(shown.begin(), shown.end(), button);
    return it == shown.end() ? CHILDID_SELF : static_cast<LONG>(it - shown.begin() + 1);
}

} // namespace

// The client area's object. Its children are simple elements, answered for
// by the object itself, so no child has an object of its own.
class ClientAccessible final : public IAccessible {
public:
    // runner_ is a pointer so that detach can null it. com_ is a copy, so the object keeps its own
    // function pointers.
    ClientAccessible(HWND window, const Runner& runner, const scale::DevicePicture& picture, const Com& com)
        : window_(window), runner_(&runner), devicePicture_(picture), com_(com)
    {
    }

    // The answer to WM_GETOBJECT: a reference for the asking process.
    LRESULT offer(WPARAM w) { return com_.lresult(accessibleInterface, w, this); }

    // After this, every method that checks runner_ or goes through resolve returns
    // CO_E_OBJNOTCONNECTED.
    void detach()
    {
        runner_ = nullptr;
        // Lets go of every reference a screen reader still holds.
        com_.disconnect(this, 0);
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        if (!out)
            return E_POINTER;
        // IUnknown, IDispatch and IAccessible all resolve to the same pointer, and each success
        // adds a reference for the caller to release.
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, accessibleInterface)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // Deletes the object when the last reference goes. The count starts at 1, for the reference
    // Accessibility holds.
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: clients of Active Accessibility call the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    // With a type-info count of zero, the remaining IDispatch calls can decline.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (!parent)
            return E_POINTER;
        *parent = nullptr;
        if (!runner_)
            return CO_E_OBJNOTCONNECTED;
        // The parent is the standard object that oleacc builds for the whole window.
        return com_.standard(window_, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (!count)
            return E_POINTER;
        if (!runner_)
            return CO_E_OBJNOTCONNECTED;
        *count = static_cast<LONG>(children(*runner_).size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override
    {
        if (!child)
            return E_POINTER;
        *child = nullptr;
        const Button* b = nullptr;
        // The id is still checked, so a bad id fails with resolve's error rather than S_FALSE.
        const HRESULT found = resolve(id, b);
        // An element has no object of its own: the caller asks this one.
        return FAILED(found) ? found : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        *name = nullptr;
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        if (b)
            return text(widened(b->caption()), name);
        // The object itself is named by the window title. The 64-character buffer keeps at most 63
        // characters of it.
        wchar_t title[64];
        GetWindowTextW(window_, title, static_cast<int>(std::size(title)));
        return text(title, name);
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override { return nothing(id, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override
    {
        return nothing(id, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override { return nothing(id, help); }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override
    {
        return nothing(id, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override
    {
        if (file)
            *file = nullptr;
        if (topic)
            *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override
    {
        if (!role)
            return E_POINTER;
        *role = empty();
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        *role = integer(b ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_CLIENT);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override
    {
        if (!state)
            return E_POINTER;
        *state = empty();
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        // Focus counts only while this window holds keyboard focus.
        const bool focus = GetFocus() == window_;
        LONG s = STATE_SYSTEM_FOCUSABLE;
        if (!b) {
            s |= focus ? STATE_SYSTEM_FOCUSED : 0;
        } else {
            // An unreachable button's state becomes only unavailable, dropping focusable; focused
            // and pressed can still be added after it.
            if (!runner_->reachable(*b))
                s = STATE_SYSTEM_UNAVAILABLE;
            if (focus && runner_->focused() == b)
                s |= STATE_SYSTEM_FOCUSED;
            if (runner_->pressed() == b)
                s |= STATE_SYSTEM_PRESSED;
        }
        *state = integer(s);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!focus)
            return E_POINTER;
        *focus = empty();
        if (!runner_)
            return CO_E_OBJNOTCONNECTED;
        // S_FALSE with an empty VARIANT says nothing here has focus while another window does.
        if (GetFocus() != window_)
            return S_FALSE;
        *focus = integer(childIdOf(*runner_, runner_->focused()));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (!selection)
            return E_POINTER;
        *selection = empty();
        return S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override
    {
        if (!action)
            return E_POINTER;
        *action = nullptr;
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        // Only buttons have a default action, named Press.
        return b ? text(pressAction, action) : DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT id) override
    {
        const Button* b = nullptr;
        // Selection is not supported, but a bad id still reports its own error.
        const HRESULT found = resolve(id, b);
        return FAILED(found) ? found : DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        RECT r{};
        if (b) {
            // A button's rectangle is in model pixels on the window. It is scaled to device pixels
            // with the picture's ratio, then mapped to the screen like the client rectangle.
            const PixelRect on = onWindow(*b);
            const scale::Ratio ratio = devicePicture_.ratio();
            r = {scale::deviceLength(on.x0, ratio), scale::deviceLength(on.y0, ratio),
                 scale::deviceLength(on.x1, ratio), scale::deviceLength(on.y1, ratio)};
        } else {
            GetClientRect(window_, &r);
        }
        // MapWindowPoints treats the RECT as two POINTs, top-left and bottom-right.
        MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT from, VARIANT* to) override
    {
        if (!to)
            return E_POINTER;
        *to = empty();
        const Button* b = nullptr;
        if (const HRESULT found = resolve(from, b); FAILED(found))
            return found;
        // resolve has already ruled out a detached object, so runner_ can be dereferenced here.
        const LONG count = static_cast<LONG>(children(*runner_).size());
        // at is used only when from names a child, and resolve has confirmed that it holds VT_I4.
        const LONG at = V_I4(&from);
        LONG next = 0;
        if (!b && direction == NAVDIR_FIRSTCHILD)
            next = 1;
        else if (!b && direction == NAVDIR_LASTCHILD)
            next = count;
        else if (b && direction == NAVDIR_NEXT)
            next = at + 1;
        else if (b && direction == NAVDIR_PREVIOUS)
            next = at - 1;
        // Any other direction, or a step past either end, gives S_FALSE; with 3 children, NEXT
        // from child 3 gives 4 and so S_FALSE.
        if (next < 1 || next > count)
            return S_FALSE;
        *to = integer(next);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override
    {
        if (!hit)
            return E_POINTER;
        *hit = empty();
        if (!runner_)
            return CO_E_OBJNOTCONNECTED;
        POINT p{x, y};
        // Screen coordinates go to client device pixels, then through the picture's ratio to model
        // pixels, where the buttons' rectangles are.
        ScreenToClient(window_, &p);
        RECT client;
        GetClientRect(window_, &client);
        if (!PtInRect(&client, p))
            return S_FALSE;
        const scale::Ratio ratio = devicePicture_.ratio();
        const auto mx = static_cast<int>(scale::toModel(p.x, ratio)), my = static_cast<int>(scale::toModel(p.y, ratio));
        const Button* under = nullptr;
        for (const Button* b : children(*runner_)) {
            // Where buttons overlap, the later one in Tab order wins, since under is overwritten
            // on each match.
            if (contains(onWindow(*b), mx, my))
                under = b;
        }
        *hit = integer(childIdOf(*runner_, under));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override
    {
        const Button* b = nullptr;
        if (const HRESULT found = resolve(id, b); FAILED(found))
            return found;
        if (!b)
            return DISP_E_MEMBERNOTFOUND;
        // An unreachable button refuses with E_FAIL.
        if (!runner_->reachable(*b))
            return E_FAIL;
        const auto& all = runner_->buttons();
        // The message carries the index in the runner's full list, not the child id. Posting
        // defers the press to the window's message loop.
        const auto index = static_cast<WPARAM>(std::find(all.begin(), all.end(), b) - all.begin());
        return PostMessageW(window_, pressMessage, index, 0) ? S_OK : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // The button `id` names, or null for the object itself.
    HRESULT resolve(const VARIANT& id, const Button*& button) const
    {
        // Ids are checked against the list of buttons shown now, so an id from before a screen
        // change can name another button or fail with E_INVALIDARG.
        button = nullptr;
        if (!runner_)
            return CO_E_OBJNOTCONNECTED;
        if (V_VT(&id) != VT_I4)
            return E_INVALIDARG;
        const LONG child = V_I4(&id);
        if (child == CHILDID_SELF)
            return S_OK;
        const auto shown = children(*runner_);
        if (child < 1 || child > static_cast<LONG>(shown.size()))
            return E_INVALIDARG;
        button = shown[static_cast<std::size_t>(child - 1)];
        return S_OK;
    }

    HRESULT text(const std::wstring& value, BSTR* out) const
    {
        *out = com_.text(value.c_str());
        // A null string from SysAllocString is reported as out of memory.
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // A property neither the window nor its buttons have.
    HRESULT nothing(const VARIANT& id, BSTR* out) const
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        const Button* b = nullptr;
        const HRESULT found = resolve(id, b);
        return FAILED(found) ? found : DISP_E_MEMBERNOTFOUND;
    }

    HWND window_;
    const Runner* runner_;
    const scale::DevicePicture& devicePicture_;
    Com com_;
    ULONG references_ = 1;
};

Accessibility::~Accessibility()
{
    detach();
}

LRESULT Accessibility::answer(HWND window, WPARAM w, LPARAM l)
{
    // Only the client area is answered here; every other object id gets the default handling.
    if (static_cast<LONG>(l) != OBJID_CLIENT)
        return DefWindowProcW(window, WM_GETOBJECT, w, l);
    // The object is created once and kept. Each WM_GETOBJECT hands out another reference through
    // LresultFromObject.
    if (!object_) {
        // If a function is missing or COM fails to start, the request gets the default handling,
        // and object_ stays null so a later WM_GETOBJECT tries again.
        const Com com;
        // The window's thread becomes a single-threaded apartment, so calls
        // from other processes come through its message loop.
        if (!com.complete() || FAILED(com.initialize(nullptr, COINIT_APARTMENTTHREADED)))
            return DefWindowProcW(window, WM_GETOBJECT, w, l);
        object_ = new ClientAccessible(window, runner_, devicePicture_, com);
    }
    return object_->offer(w);
}

void Accessibility::detach()
{
    // Releases the reference taken at creation; the object is deleted when no other reference
    // remains. Nulling object_ makes a second call do nothing.
    if (object_) {
        object_->detach();
        object_->Release();
        object_ = nullptr;
    }
}

Accessibility::Seen Accessibility::look(HWND window) const
{
    Seen now;
    const auto& all = runner_.buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Bit i is set when button i of the runner's full list is shown.
        if (all[i]->shown())
            now.shown |= std::uint64_t{1} << i;
    }
    if (GetFocus() == window)
        now.focus = childIdOf(runner_, runner_.focused());
    now.pressed = runner_.pressed();
    return now;
}

void Accessibility::follow(HWND window)
{
    const Seen now = look(window);
    if (now == seen_)
        return;
    if (now.shown != seen_.shown)
        NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, CHILDID_SELF);
    // Focus is announced when it moves, and also when the shown set changes, because a reorder can
    // change the focused button's child id.
    if (now.focus >= 0 && (now.focus != seen_.focus || now.shown != seen_.shown))
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, now.focus);
    // When the pressed button changes, the old one and the new one each get a state change; null
    // entries are skipped.
    for (const Button* b : {seen_.pressed, now.pressed}) {
        if (b && now.pressed != seen_.pressed)
            NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, childIdOf(runner_, b));
    }
    seen_ = now;
}

} // namespace platform::win32
