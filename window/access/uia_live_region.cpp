// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Messages raised as a UI Automation live region of the game's own, on Windows.

#include "uia_live_region.h"

#ifdef Q_OS_WIN

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// UI Automation's own values, which not every SDK's headers name.
constexpr EVENTID kLiveRegionChangedEvent = 20024;  // UIA_LiveRegionChangedEventId
constexpr PROPERTYID kNameProperty = 30005;         // UIA_NamePropertyId
constexpr PROPERTYID kControlTypeProperty = 30003;  // UIA_ControlTypePropertyId
constexpr PROPERTYID kAutomationIdProperty = 30011; // UIA_AutomationIdPropertyId
constexpr PROPERTYID kIsContentProperty = 30017;    // UIA_IsContentElementPropertyId
constexpr PROPERTYID kLiveSettingProperty = 30135;  // UIA_LiveSettingPropertyId
constexpr long kTextControlType = 50020;            // UIA_TextControlTypeId
// What WM_GETOBJECT asks for when it wants the window's UI Automation element (UiaRootObjectId;
// MinGW-w64's header that names it does not compile as C++).
constexpr long kRootObjectId = -25;
// The news of an answer matters more than what is still being read.
constexpr long kAssertive = 2; // LiveSetting Assertive

using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);

struct UiaCalls {
    ReturnProvider returnProvider = nullptr;
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseEvent raise = nullptr;
    bool found() const { return returnProvider && hostProvider && raise; }
};

template <typename Function> Function lookUp(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const UiaCalls& uiaCalls() {
    static const UiaCalls calls = [] {
        UiaCalls found;
        // From the system folder only, never from the game's.
        if (HMODULE library =
                LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.returnProvider = lookUp<ReturnProvider>(library, "UiaReturnRawElementProvider");
            found.hostProvider = lookUp<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raise = lookUp<RaiseEvent>(library, "UiaRaiseAutomationEvent");
        }
        return found;
    }();
    return calls;
}

BSTR bstr(const QString& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()),
                             static_cast<UINT>(text.size()));
}

// The live region's element: the root element of a window of its own inside the game's, which
// lives as long as the process. UI Automation reads it on threads of its own.
class LiveRegion : public IRawElementProviderSimple {
public:
    void setMessage(const QString& message) {
        const std::lock_guard<std::mutex> hold(lock_);
        message_ = message;
    }
    void setWindow(HWND window) { window_.store(window); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_INVALIDARG;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Never freed: it lives as long as the process.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (!options)
            return E_INVALIDARG;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        if (!pattern)
            return E_INVALIDARG;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        switch (property) {
        case kNameProperty: {
            const std::lock_guard<std::mutex> hold(lock_);
            value->vt = VT_BSTR;
            value->bstrVal = bstr(message_);
            break;
        }
        case kAutomationIdProperty:
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(L"announcer");
            break;
        case kControlTypeProperty:
            value->vt = VT_I4;
            value->lVal = kTextControlType;
            break;
        case kLiveSettingProperty:
            value->vt = VT_I4;
            value->lVal = kAssertive;
            break;
        // A message, not part of the window's content to read through.
        case kIsContentProperty:
            value->vt = VT_BOOL;
            value->boolVal = VARIANT_FALSE;
            break;
        default:
            break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        if (!host)
            return E_INVALIDARG;
        *host = nullptr;
        const HWND window = window_.load();
        return window ? uiaCalls().hostProvider(window, host) : S_OK;
    }

private:
    std::mutex lock_;
    QString message_;
    std::atomic<HWND> window_{nullptr};
};

LiveRegion& liveRegion() {
    static LiveRegion region;
    return region;
}

// Messages raised before any client has asked for the live region's element. A client learns of
// a new window some time after it appears and loses what the window raised before that (Wine's
// UI Automation does), so what comes first waits until a client has asked for the element, or
// for kFirstWaitMs after the region was placed, whichever is sooner.
struct Waiting {
    QStringList messages;
    QElapsedTimer sincePlaced;
    bool asked = false;
    QTimer* flush = nullptr;
};
// A screen reader reads the newly active window and its focus first, which takes longer.
constexpr int kFirstWaitMs = 1500;
// Long enough for a client that has just asked to have registered for the element's events.
constexpr int kAfterAskingMs = 200;

Waiting& waiting() {
    static Waiting state;
    return state;
}

void raiseNow(const QString& message) {
    liveRegion().setMessage(message);
    uiaCalls().raise(&liveRegion(), kLiveRegionChangedEvent);
}

// Raises what waits in ms, or sooner if it is already due sooner.
void flushIn(int ms) {
    Waiting& state = waiting();
    if (!state.flush) {
        state.flush = new QTimer(QCoreApplication::instance());
        state.flush->setSingleShot(true);
        QObject::connect(state.flush, &QTimer::timeout, [] {
            Waiting& now = waiting();
            now.asked = true; // from here on every message is raised at once
            for (const QString& message : std::exchange(now.messages, {}))
                raiseNow(message);
        });
    }
    if (!state.flush->isActive() || state.flush->remainingTime() > ms)
        state.flush->start(ms);
}

LRESULT CALLBACK liveRegionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT && static_cast<long>(lParam) == kRootObjectId) {
        if (!waiting().asked)
            flushIn(kAfterAskingMs);
        return uiaCalls().returnProvider(window, wParam, lParam, &liveRegion());
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The live region's window inside the game's: one transparent pixel that takes no input, so it
// is never seen or clicked (a window of no size may get no events through).
HWND liveRegionWindow(HWND gameWindow) {
    static HWND made = nullptr;
    if (made && IsWindow(made) && GetParent(made) == gameWindow)
        return made;
    static const ATOM windowClass = [] {
        WNDCLASSEXW description = {};
        description.cbSize = sizeof description;
        description.lpfnWndProc = liveRegionWindowProc;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"TarvelinAnnouncer";
        return RegisterClassExW(&description);
    }();
    if (!windowClass)
        return nullptr;
    made = CreateWindowExW(WS_EX_TRANSPARENT, L"TarvelinAnnouncer", L"", WS_CHILD | WS_DISABLED, 0,
                           0, 1, 1, gameWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (made) {
        ShowWindow(made, SW_SHOWNA);
        waiting().sincePlaced.start();
    }
    liveRegion().setWindow(made);
    return made;
}

// The live region's window in the game's window, made if need be; null where there is none.
HWND placed(const QWidget* window) {
    if (!uiaCalls().found() || !window || !window->window()->testAttribute(Qt::WA_WState_Created))
        return nullptr;
    return liveRegionWindow(reinterpret_cast<HWND>(window->window()->winId()));
}

} // namespace

void placeUiaLiveRegion(const QWidget* window) {
    placed(window);
}

bool raiseUiaLiveRegion(const QWidget* window, const QString& message) {
    if (!placed(window))
        return false;
    Waiting& state = waiting();
    if (!state.asked && state.sincePlaced.elapsed() < kFirstWaitMs) {
        state.messages.append(message);
        flushIn(static_cast<int>(kFirstWaitMs - state.sincePlaced.elapsed()));
        return true;
    }
    raiseNow(message);
    return true;
}

#else

void placeUiaLiveRegion(const QWidget*) {}

bool raiseUiaLiveRegion(const QWidget*, const QString&) {
    return false;
}

#endif
