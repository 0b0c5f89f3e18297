#include "platform/termination_requests.h"

#include <windows.h>

namespace ampelle {

namespace {

// A Windows GUI program has no console whose Ctrl+C or closing could reach
// it; the end of the session comes to every top-level window as two
// messages: WM_QUERYENDSESSION asks, WM_ENDSESSION says whether the session
// really ends, and once that has been answered the process may be ended at
// any moment. Qt passes the first on as the session manager's commit-data
// request, but only to windows of its own that exist, and the program may
// have none on screen; so a hidden top-level window of this backend gets
// them as well. (A message-only window would not: the messages go to
// top-level windows only.) Its procedure runs on the user-interface thread,
// from the event loop that dispatches the thread's messages.
class SessionEndWindow : public TerminationRequests {
public:
    ~SessionEndWindow() override
    {
        if (m_window)
            DestroyWindow(m_window);
        if (m_class)
            UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    }

    void watch(Handlers handlers) override
    {
        if (m_window)
            return;
        m_handlers = std::move(handlers);
        m_session = watchSessionManager(m_handlers.save);

        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &SessionEndWindow::procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        m_class = RegisterClassExW(&windowClass);
        if (!m_class)
            return;
        // Never shown: no style makes it visible, and it has no size.
        m_window = CreateWindowExW(
            WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, this);
    }

private:
    static constexpr const wchar_t *kClassName = L"AmpelleSessionEnd";

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        }
        auto *self = reinterpret_cast<SessionEndWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self) {
            switch (message) {
            case WM_QUERYENDSESSION:
                // The program never stands in the way of a logout; what it
                // keeps is written now, in case the end comes without
                // WM_ENDSESSION reaching it.
                if (self->m_handlers.save)
                    self->m_handlers.save();
                return TRUE;
            case WM_ENDSESSION:
                // The session ends (wParam true) or the logout was called
                // off. The whole way out runs before this returns.
                if (wParam && !self->m_ended && self->m_handlers.end) {
                    self->m_ended = true;
                    self->m_handlers.end();
                }
                return 0;
            default:
                break;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    Handlers m_handlers;
    std::shared_ptr<void> m_session;
    ATOM m_class = 0;
    HWND m_window = nullptr;
    bool m_ended = false;
};

} // namespace

std::unique_ptr<TerminationRequests> createSystemTerminationRequests()
{
    return std::make_unique<SessionEndWindow>();
}

} // namespace ampelle
