#include "dialogs/Guard.h"

#include "dialogs/Messages.h"

#include <QString>

namespace brexa {

namespace {

ExceptionHandler& tratador() {
    static ExceptionHandler handler;
    return handler;
}

} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler) {
    ExceptionHandler anterior = std::move(tratador());
    tratador() = std::move(handler);
    return anterior;
}

void showException(const std::exception_ptr& error) {
    QString texto;
    try {
        std::rethrow_exception(error);
    } catch (const Abort&) {
        return;
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        texto = QStringLiteral("Erro desconhecido.");
    }
    MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
}

bool guard(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Abort&) {
        return false;
    } catch (...) {
        const std::exception_ptr erro = std::current_exception();
        // An exception must not cross an event handler into Qt's event loop, so a handler that
        // fails in turn falls back to the plain error box.
        try {
            if (tratador())
                tratador()(erro);
            else
                showException(erro);
        } catch (const Abort&) {
        } catch (...) {
            try {
                showException(erro);
            } catch (...) {
            }
        }
        return false;
    }
}

} // namespace brexa
