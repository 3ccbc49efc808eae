#pragma once
// Every modal message, confirmation, input box and save-file question of the module goes through
// one replaceable service: the screens call the VCL-style functions below, the service shows them
// (Qt dialogs with the captions of the host's language) and tests install one that records and answers.
#include <QFlags>
#include <QString>

#include <memory>
#include <optional>

namespace brexa {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum class MsgDlgBtn {
    None = 0,
    Yes = 0x1,
    No = 0x2,
    OK = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    NoToAll = 0x100,
    YesToAll = 0x200,
    Help = 0x400,
    Close = 0x800,
};
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

// One message box as the service receives it.
struct MessageRequest {
    MsgDlgType type = MsgDlgType::Custom;
    QString caption;
    QString text;
    MsgDlgButtons buttons;
    MsgDlgBtn defaultButton = MsgDlgBtn::None;
    // The answer when the box is closed without a button (Escape, the window's close box).
    MsgDlgBtn escapeButton = MsgDlgBtn::None;
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString value;
};

struct SaveFileRequest {
    QString caption;
    // Qt filter text, e.g. "Excel XLSX (*.xlsx *.XLSX)".
    QString filter;
    // Appended to a name typed without an extension.
    QString defaultSuffix;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and returns the button pressed.
    virtual MsgDlgBtn message(const MessageRequest& request) = 0;
    // The edited value, or nothing when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The chosen path, empty when cancelled. The service does not ask about overwriting: the
    // caller asks in its own words.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;
};

// The service in use: the installed one, else the Qt dialogs.
MessageService& messageService();
// Installs a service (nullptr goes back to the Qt dialogs) and returns the one it replaces.
std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service);

// Installs a service for the lifetime of the object (a test's scope), then restores the previous.
class ScopedMessageService {
public:
    explicit ScopedMessageService(std::shared_ptr<MessageService> service)
        : m_previous(setMessageService(std::move(service))) {}
    ~ScopedMessageService() { setMessageService(std::move(m_previous)); }
    ScopedMessageService(const ScopedMessageService&) = delete;
    ScopedMessageService& operator=(const ScopedMessageService&) = delete;

private:
    std::shared_ptr<MessageService> m_previous;
};

// The caption of each kind of box: "Atenção", "Erro", "Informação", "Confirmação" (in the
// language of the installed translation); the application's name for a custom one.
QString captionFor(MsgDlgType type);
// The text of a button ("Sim", "Não", "OK", "Cancelar", ...), in the language of the installed
// translation.
QString buttonText(MsgDlgBtn button);

// A box of the given kind; returns the button pressed. Without a default button the first of
// OK, Yes, and then the buttons in their order is the default.
MsgDlgBtn MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                     MsgDlgBtn defaultButton = MsgDlgBtn::None);
// A plain box with the application's name as caption and an OK button.
void ShowMessage(const QString& text);

// Flags and answers of the Windows-style message box, for the calls that give their own caption.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONSTOP = MB_ICONERROR;
inline constexpr int MB_ICONHAND = MB_ICONERROR;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr int MB_DEFBUTTON1 = 0x0;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Application.MessageBox: text, caption and MB_ flags; returns the ID of the button pressed.
int MessageBox(const QString& text, const QString& caption, int flags);

// An input box; true with `value` updated when the user confirmed, false (value untouched) when
// cancelled.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

// A save-file question; the chosen path, empty when cancelled.
QString SaveFileName(const QString& caption, const QString& filter, const QString& defaultSuffix);

} // namespace brexa
