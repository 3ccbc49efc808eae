#include "dialogs/Messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <vector>

namespace brexa {

namespace {

// In the order the buttons appear in a box.
constexpr std::array ordemBotoes{MsgDlgBtn::Yes,      MsgDlgBtn::No,    MsgDlgBtn::OK,
                                 MsgDlgBtn::Cancel,   MsgDlgBtn::Abort, MsgDlgBtn::Retry,
                                 MsgDlgBtn::Ignore,   MsgDlgBtn::All,   MsgDlgBtn::NoToAll,
                                 MsgDlgBtn::YesToAll, MsgDlgBtn::Help,  MsgDlgBtn::Close};

QMessageBox::ButtonRole papel(MsgDlgBtn botao) {
    switch (botao) {
    case MsgDlgBtn::Yes:
    case MsgDlgBtn::YesToAll:
    case MsgDlgBtn::All:
        return QMessageBox::YesRole;
    case MsgDlgBtn::No:
    case MsgDlgBtn::NoToAll:
        return QMessageBox::NoRole;
    case MsgDlgBtn::OK:
    case MsgDlgBtn::Retry:
    case MsgDlgBtn::Ignore:
        return QMessageBox::AcceptRole;
    case MsgDlgBtn::Help:
        return QMessageBox::HelpRole;
    default:
        return QMessageBox::RejectRole;
    }
}

QMessageBox::Icon icone(MsgDlgType tipo) {
    switch (tipo) {
    case MsgDlgType::Warning:
        return QMessageBox::Warning;
    case MsgDlgType::Error:
        return QMessageBox::Critical;
    case MsgDlgType::Information:
        return QMessageBox::Information;
    case MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case MsgDlgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

std::vector<MsgDlgBtn> emOrdem(MsgDlgButtons botoes) {
    std::vector<MsgDlgBtn> mostrados;
    for (const MsgDlgBtn b : ordemBotoes)
        if (botoes.testFlag(b)) mostrados.push_back(b);
    return mostrados;
}

// A box closed without a button answers like its cancelling button.
MsgDlgBtn botaoEscape(MsgDlgButtons botoes) {
    for (const MsgDlgBtn b : {MsgDlgBtn::Cancel, MsgDlgBtn::No, MsgDlgBtn::OK})
        if (botoes.testFlag(b)) return b;
    return MsgDlgBtn::Cancel;
}

class QtMessageService : public MessageService {
public:
    MsgDlgBtn message(const MessageRequest& request) override {
        QMessageBox box(icone(request.type), request.caption, request.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        std::vector<std::pair<QAbstractButton*, MsgDlgBtn>> botoes;
        for (const MsgDlgBtn b : ordemBotoes) {
            if (!request.buttons.testFlag(b)) continue;
            QPushButton* botao = box.addButton(buttonText(b), papel(b));
            botoes.emplace_back(botao, b);
            if (b == request.defaultButton) box.setDefaultButton(botao);
            if (b == request.escapeButton) box.setEscapeButton(botao);
        }
        box.exec();
        for (const auto& [botao, valor] : botoes)
            if (box.clickedButton() == botao) return valor;
        return request.escapeButton;
    }

    std::optional<QString> input(const InputRequest& request) override {
        QInputDialog dialogo(QApplication::activeWindow());
        dialogo.setWindowTitle(request.caption);
        dialogo.setLabelText(request.prompt);
        dialogo.setTextValue(request.value);
        dialogo.setOkButtonText(buttonText(MsgDlgBtn::OK));
        dialogo.setCancelButtonText(buttonText(MsgDlgBtn::Cancel));
        if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
        return dialogo.textValue();
    }

    QString saveFileName(const SaveFileRequest& request) override {
        QFileDialog dialogo(QApplication::activeWindow(), request.caption, QString(), request.filter);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
        dialogo.setDefaultSuffix(request.defaultSuffix);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
        return dialogo.selectedFiles().constFirst();
    }
};

std::shared_ptr<MessageService>& instalado() {
    static std::shared_ptr<MessageService> servico;
    return servico;
}

} // namespace

MessageService& messageService() {
    if (!instalado()) instalado() = std::make_shared<QtMessageService>();
    return *instalado();
}

std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service) {
    std::shared_ptr<MessageService> anterior = std::move(instalado());
    instalado() = std::move(service);
    return anterior;
}

// Captions and buttons follow the language the host chose (the installed translator), as the
// rest of the module's texts do.
QString captionFor(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QObject::tr("Atenção");
    case MsgDlgType::Error:
        return QObject::tr("Erro");
    case MsgDlgType::Information:
        return QObject::tr("Informação");
    case MsgDlgType::Confirmation:
        return QObject::tr("Confirmação");
    case MsgDlgType::Custom:
        break;
    }
    return QApplication::applicationDisplayName();
}

QString buttonText(MsgDlgBtn button) {
    switch (button) {
    case MsgDlgBtn::Yes:
        return QObject::tr("Sim");
    case MsgDlgBtn::No:
        return QObject::tr("Não");
    case MsgDlgBtn::OK:
        return QObject::tr("OK");
    case MsgDlgBtn::Cancel:
        return QObject::tr("Cancelar");
    case MsgDlgBtn::Abort:
        return QObject::tr("Abortar");
    case MsgDlgBtn::Retry:
        return QObject::tr("Repetir");
    case MsgDlgBtn::Ignore:
        return QObject::tr("Ignorar");
    case MsgDlgBtn::All:
        return QObject::tr("Todos");
    case MsgDlgBtn::NoToAll:
        return QObject::tr("Não para todos");
    case MsgDlgBtn::YesToAll:
        return QObject::tr("Sim para todos");
    case MsgDlgBtn::Help:
        return QObject::tr("Ajuda");
    case MsgDlgBtn::Close:
        return QObject::tr("Fechar");
    case MsgDlgBtn::None:
        break;
    }
    return {};
}

MsgDlgBtn MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, MsgDlgBtn defaultButton) {
    if (defaultButton == MsgDlgBtn::None) {
        const std::vector<MsgDlgBtn> mostrados = emOrdem(buttons);
        defaultButton = buttons.testFlag(MsgDlgBtn::OK)    ? MsgDlgBtn::OK
                        : buttons.testFlag(MsgDlgBtn::Yes) ? MsgDlgBtn::Yes
                        : mostrados.empty()                ? MsgDlgBtn::None
                                                           : mostrados.front();
    }
    return messageService().message(
        {type, captionFor(type), text, buttons, defaultButton, botaoEscape(buttons)});
}

void ShowMessage(const QString& text) {
    messageService().message({MsgDlgType::Custom, captionFor(MsgDlgType::Custom), text, MsgDlgBtn::OK,
                              MsgDlgBtn::OK, MsgDlgBtn::OK});
}

int MessageBox(const QString& text, const QString& caption, int flags) {
    // The buttons in the order the Windows box shows them, which MB_DEFBUTTONn counts in.
    std::vector<MsgDlgBtn> mostrados;
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        mostrados = {MsgDlgBtn::OK, MsgDlgBtn::Cancel};
        break;
    case MB_ABORTRETRYIGNORE:
        mostrados = {MsgDlgBtn::Abort, MsgDlgBtn::Retry, MsgDlgBtn::Ignore};
        break;
    case MB_YESNOCANCEL:
        mostrados = {MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::Cancel};
        break;
    case MB_YESNO:
        mostrados = {MsgDlgBtn::Yes, MsgDlgBtn::No};
        break;
    case MB_RETRYCANCEL:
        mostrados = {MsgDlgBtn::Retry, MsgDlgBtn::Cancel};
        break;
    default:
        mostrados = {MsgDlgBtn::OK};
    }
    MsgDlgButtons botoes;
    for (const MsgDlgBtn b : mostrados)
        botoes |= b;
    MsgDlgType tipo = MsgDlgType::Custom;
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        tipo = MsgDlgType::Error;
        break;
    case MB_ICONQUESTION:
        tipo = MsgDlgType::Confirmation;
        break;
    case MB_ICONWARNING:
        tipo = MsgDlgType::Warning;
        break;
    case MB_ICONINFORMATION:
        tipo = MsgDlgType::Information;
        break;
    }
    const std::size_t posicaoPadrao = std::min<std::size_t>((flags & 0xF00) >> 8, mostrados.size() - 1);
    const MsgDlgBtn resposta = messageService().message(
        {tipo, caption, text, botoes, mostrados[posicaoPadrao], botaoEscape(botoes)});
    switch (resposta) {
    case MsgDlgBtn::OK:
        return IDOK;
    case MsgDlgBtn::Abort:
        return IDABORT;
    case MsgDlgBtn::Retry:
        return IDRETRY;
    case MsgDlgBtn::Ignore:
        return IDIGNORE;
    case MsgDlgBtn::Yes:
        return IDYES;
    case MsgDlgBtn::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    const std::optional<QString> resposta = messageService().input({caption, prompt, value});
    if (!resposta) return false;
    value = *resposta;
    return true;
}

QString SaveFileName(const QString& caption, const QString& filter, const QString& defaultSuffix) {
    return messageService().saveFileName({caption, filter, defaultSuffix});
}

} // namespace brexa
