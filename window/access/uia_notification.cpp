// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Messages raised as UI Automation notifications, on Windows.

#include "uia_notification.h"

#ifdef Q_OS_WIN

#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>

namespace {

// UIAutomationCore's own values (NotificationKind_Other,
// NotificationProcessing_ImportantMostRecent): the news of an answer is read at once, and of
// several waiting only the newest.
constexpr int kKindOther = 4;
constexpr int kProcessingImportantMostRecent = 1;

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
using ClientsAreListening = BOOL(WINAPI*)();

// Each pointer stays null when the library or that one export is missing, so a caller must test
// all three before using them.
struct UiaCalls {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
    ClientsAreListening listening = nullptr;
};

// Gives null for a name the library does not export. The step through void* keeps compilers from
// warning about a cast between unlike function types.
template <typename Function> Function lookUp(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The lookup runs once, on the first call, and a failed one is kept too, not retried. The library
// is never freed, so the pointers stay valid until the process ends.
const UiaCalls& uiaCalls() {
    static const UiaCalls calls = [] {
        UiaCalls found;
        // From the system folder only, never from the game's.
        if (HMODULE library =
                LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.hostProvider = lookUp<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raise = lookUp<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
            found.listening = lookUp<ClientsAreListening>(library, "UiaClientsAreListening");
        }
        return found;
    }();
    return calls;
}

} // namespace

bool raiseUiaNotification(const QWidget* window, const QString& message) {
    const UiaCalls& calls = uiaCalls();
    // The order matters: the pointers are tested before listening is called through one, and the
    // window must already have its native handle, because winId() below would otherwise create
    // one.
    if (!calls.hostProvider || !calls.raise || !calls.listening || !calls.listening() || !window ||
        !window->window()->testAttribute(Qt::WA_WState_Created))
        return false;
    IUnknown* provider = nullptr;
    const auto hwnd = reinterpret_cast<HWND>(window->window()->winId());
    if (FAILED(calls.hostProvider(hwnd, &provider)) || !provider)
        return false;
    // QString and OLECHAR both hold UTF-16 here, so the size counts code units and no conversion
    // is needed.
    BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(message.utf16()),
                                  static_cast<UINT>(message.size()));
    BSTR activity = SysAllocString(L"Tarvelin");
    const HRESULT raised =
        calls.raise(provider, kKindOther, kProcessingImportantMostRecent, text, activity);
    // Both strings and the provider reference are owned here, so they are released whether or not
    // the raise succeeded.
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
    return SUCCEEDED(raised);
}

#else

bool raiseUiaNotification(const QWidget*, const QString&) {
    return false;
}

#endif
