// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A UI Automation client, as a Windows screen reader is one: made as CUIAutomation8, it registers
// for live-region changes, focus changes and notifications anywhere on the desktop before the
// game starts, so that nothing the game raises at its start is missed; then it finds the
// top-level window whose title holds the given words, lists every element under it, and reports
// each event until the given seconds have passed. One line each, tab-separated, UTF-8 on stdout:
//   handler live|focus|notification HRESULT   (how registering the handler went)
//   ready
//   window  HWND TITLE
//   element CONTROL_TYPE ENABLED(1, 0 or ? where unknown) NAME
//   focus CONTROL_TYPE NAME
//   live LIVE_SETTING CONTROL_TYPE AUTOMATION_ID NAME   (the name as it stood when raised)
//   notification KIND TEXT
// Usage: uia_probe WORDS SECONDS. Exits 2 when UI Automation cannot be reached.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <string>

// Older UI Automation headers (Wine 8's) name the notification handler without declaring it,
// nor the two enumerations it takes (passed as int).
#ifndef __IUIAutomationNotificationEventHandler_INTERFACE_DEFINED__
#define __IUIAutomationNotificationEventHandler_INTERFACE_DEFINED__
enum NotificationKind : int {};
enum NotificationProcessing : int {};
MIDL_INTERFACE("c7cb2637-e6c2-4d0c-85de-4948c02175c7")
IUIAutomationNotificationEventHandler : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandleNotificationEvent(
        IUIAutomationElement * sender, enum NotificationKind kind,
        enum NotificationProcessing processing, BSTR displayString, BSTR activityId) = 0;
};
__CRT_UUID_DECL(IUIAutomationNotificationEventHandler, 0xc7cb2637, 0xe6c2, 0x4d0c, 0x85, 0xde, 0x49,
                0x48, 0xc0, 0x21, 0x75, 0xc7)
#endif

namespace {

// Spelled TreeScope_Subtree or TreeScope_SubTree, depending on whose headers.
constexpr auto kSubtree = static_cast<TreeScope>(TreeScope_Element | TreeScope_Descendants);

std::mutex outputLock;

std::string utf8(const wchar_t* text, int length = -1) {
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back(); // the terminating null
    return out;
}

// Tabs and line breaks inside a name would break the line format.
std::string field(BSTR text) {
    std::string out = utf8(text, text ? static_cast<int>(SysStringLen(text)) : 0);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

void report(const std::string& line) {
    const std::lock_guard<std::mutex> hold(outputLock);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string hex(long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

std::string describe(IUIAutomationElement* element) {
    CONTROLTYPEID type = 0;
    BSTR name = nullptr;
    element->get_CurrentControlType(&type);
    element->get_CurrentName(&name);
    std::string out = std::to_string(type) + "\t" + field(name);
    SysFreeString(name);
    return out;
}

// The handlers live for the whole run; UI Automation calls them on threads of its own.
template <typename Interface> class Handler : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(Interface)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

private:
    std::atomic<ULONG> references_{1};
};

class FocusHandler : public Handler<IUIAutomationFocusChangedEventHandler> {
public:
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        if (sender)
            report("focus\t" + describe(sender));
        return S_OK;
    }
};

class NotificationHandler : public Handler<IUIAutomationNotificationEventHandler> {
public:
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*,
                                                      enum NotificationKind kind,
                                                      enum NotificationProcessing, BSTR text,
                                                      BSTR) override {
        report("notification\t" + std::to_string(static_cast<int>(kind)) + "\t" + field(text));
        return S_OK;
    }
};

// What the element that raised the event held at that moment, from the event's own cache.
class LiveRegionHandler : public Handler<IUIAutomationEventHandler> {
public:
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* sender,
                                                    EVENTID) override {
        if (!sender)
            return S_OK;
        BSTR name = nullptr;
        BSTR id = nullptr;
        CONTROLTYPEID type = 0;
        VARIANT live;
        VariantInit(&live);
        sender->get_CachedName(&name);
        sender->get_CachedAutomationId(&id);
        sender->get_CachedControlType(&type);
        sender->GetCachedPropertyValue(UIA_LiveSettingPropertyId, &live);
        // Where the cache does not hold them (Wine caches few properties), as they stand now;
        // the name is never read so, since a later message may have replaced it.
        if (!id || SysStringLen(id) == 0) {
            SysFreeString(id);
            id = nullptr;
            sender->get_CurrentAutomationId(&id);
        }
        if (live.vt != VT_I4) {
            VariantClear(&live);
            sender->GetCurrentPropertyValue(UIA_LiveSettingPropertyId, &live);
        }
        report("live\t" + (live.vt == VT_I4 ? std::to_string(live.lVal) : std::string("?")) + "\t" +
               std::to_string(type) + "\t" + field(id) + "\t" + field(name));
        VariantClear(&live);
        SysFreeString(id);
        SysFreeString(name);
        return S_OK;
    }
};

struct Search {
    const wchar_t* words;
    HWND found = nullptr;
};

BOOL CALLBACK holdsWords(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (!IsWindowVisible(window) || !std::wcsstr(title, wanted->words))
        return TRUE;
    wanted->found = window;
    return FALSE;
}

HWND findWindow(const wchar_t* words) {
    for (int tries = 0; tries < 300; ++tries) {
        Search search{words};
        EnumWindows(holdsWords, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: uia_probe WORDS SECONDS\n", stderr);
        return 2;
    }
    const DWORD seconds = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
    // Lines end in \n alone, as the judge reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // CUIAutomation8, as screen readers make it: the later interfaces (notifications among them)
    // come only from that object.
    IUIAutomation* automation = nullptr;
    HRESULT result =
        CoCreateInstance(__uuidof(CUIAutomation8), nullptr, CLSCTX_INPROC_SERVER,
                         __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation));
    if (FAILED(result) || !automation) {
        report("error\tCoCreateInstance(CUIAutomation8)\t" + hex(result));
        return 2;
    }
    IUIAutomationElement* desktop = nullptr;
    if (FAILED(automation->GetRootElement(&desktop)) || !desktop) {
        report("error\tno desktop element");
        return 2;
    }
    IUIAutomationCacheRequest* cache = nullptr;
    automation->CreateCacheRequest(&cache);
    if (cache) {
        for (const PROPERTYID property : {UIA_NamePropertyId, UIA_AutomationIdPropertyId,
                                          UIA_ControlTypePropertyId, UIA_LiveSettingPropertyId})
            cache->AddProperty(property);
    }
    static LiveRegionHandler live;
    report("handler\tlive\t" + hex(automation->AddAutomationEventHandler(
                                   UIA_LiveRegionChangedEventId, desktop, kSubtree, cache, &live)));
    static FocusHandler focus;
    report("handler\tfocus\t" + hex(automation->AddFocusChangedEventHandler(nullptr, &focus)));
    static NotificationHandler notification;
    IUIAutomation5* automation5 = nullptr;
    result = automation->QueryInterface(__uuidof(IUIAutomation5),
                                        reinterpret_cast<void**>(&automation5));
    if (SUCCEEDED(result) && automation5)
        result =
            automation5->AddNotificationEventHandler(desktop, kSubtree, nullptr, &notification);
    report("handler\tnotification\t" + hex(result));
    report("ready");
    const ULONGLONG began = GetTickCount64();

    HWND hwnd = findWindow(argv[1]);
    IUIAutomationElement* window = nullptr;
    if (!hwnd || FAILED(automation->ElementFromHandle(hwnd, &window)) || !window) {
        report("error\tno window named\t" + utf8(argv[1]));
        return 2;
    }
    wchar_t title[512] = {};
    GetWindowTextW(hwnd, title, 512);
    report("window\t" + hex(static_cast<long>(reinterpret_cast<INT_PTR>(hwnd))) + "\t" +
           utf8(title));
    IUIAutomationCondition* every = nullptr;
    IUIAutomationElementArray* found = nullptr;
    automation->CreateTrueCondition(&every);
    if (every && SUCCEEDED(window->FindAll(kSubtree, every, &found)) && found) {
        int count = 0;
        found->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement* element = nullptr;
            if (FAILED(found->GetElement(i, &element)) || !element)
                continue;
            BOOL enabled = FALSE;
            const bool known = SUCCEEDED(element->get_CurrentIsEnabled(&enabled));
            CONTROLTYPEID type = 0;
            BSTR name = nullptr;
            element->get_CurrentControlType(&type);
            element->get_CurrentName(&name);
            report("element\t" + std::to_string(type) + "\t" +
                   (!known    ? "?"
                    : enabled ? "1"
                              : "0") +
                   "\t" + field(name));
            SysFreeString(name);
            element->Release();
        }
        found->Release();
    }
    const ULONGLONG spent = GetTickCount64() - began;
    if (spent < seconds * 1000ULL)
        Sleep(static_cast<DWORD>(seconds * 1000ULL - spent));
    // Leaves without unregistering: the game may be gone, and the process ends here anyway.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
