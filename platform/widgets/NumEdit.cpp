#include "widgets/NumEdit.h"

#include "db/format.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace brexa::widgets {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

double TNumEdit::Value() const {
    return valorExato().toDouble();
}

db::Decimal TNumEdit::valorExato() const {
    const QString t = text();
    if (!objectName().isEmpty() && t == objectName()) return {};
    QString numero = QStringLiteral("0");
    bool separador = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
        } else if (c == decimalSeparator() && !separador) {
            numero += QLatin1Char('.');
            separador = true;
        }
    }
    std::optional<db::Decimal> exato = db::Decimal::fromString(numero);
    if (!exato) {
        // More digits than an exact number holds: the nearest double's.
        const double d = numero.toDouble();
        exato = std::isfinite(d) ? db::Decimal::fromDouble(d) : db::Decimal();
    }
    const db::Decimal v = *exato;
    return !v.isZero() && t.startsWith(QLatin1Char('-')) ? -v : v;
}

QString TNumEdit::formato(bool separador) const {
    QString f = separador ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (m_decimals > 0) f += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    return f;
}

QString TNumEdit::textoFixo(double value) const {
    return db::formatFloat(formato(false), value);
}

QString TNumEdit::textoFixo(const db::Decimal& value) const {
    return db::formatDecimal(formato(false), value);
}

void TNumEdit::mostra(const QString& texto) {
    setText(texto);
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::setValue(double value) {
    mostra(textoFixo(value));
}

void TNumEdit::setValue(const db::Decimal& value) {
    mostra(textoFixo(value));
}

void TNumEdit::setDecimals(int decimals) {
    const db::Decimal v = valorExato();
    m_decimals = std::clamp(decimals, 0, 18);
    setValue(v);
}

void TNumEdit::setShowSeparator(bool on) {
    if (on == m_separator) return;
    m_separator = on;
    update();
}

QString TNumEdit::textoExibido() const {
    return db::formatDecimal(formato(m_separator), valorExato());
}

bool TNumEdit::dentroDaFaixa() const {
    if (m_min == 0 && m_max == 0) return true;
    const double v = Value();
    return m_min <= v && v <= m_max;
}

bool TNumEdit::todoSelecionado() const {
    return selectedText().size() == text().size() && (text().isEmpty() || selectionStart() == 0);
}

void TNumEdit::recusa() {
    QApplication::beep();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());

    // The character the key types, as the filter sees it; keys that type none (arrows, Home,
    // Delete, Enter, Tab, Escape) go to the edit as they are.
    QChar k;
    if (event->matches(QKeySequence::Copy))
        k = QChar(3);
    else if (event->matches(QKeySequence::Paste))
        k = QChar(22);
    else if (event->matches(QKeySequence::Cut))
        k = QChar(24);
    else if (event->key() == Qt::Key_Backspace)
        k = QChar(8);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
             event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        k = QChar();
    else if (event->modifiers() & Qt::ControlModifier)
        k = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z ? QChar(event->key() - Qt::Key_A + 1)
                                                                   : QChar();
    else if (event->text().size() == 1 && event->text().at(0).isPrint())
        k = event->text().at(0);
    if (k.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar original = k;
    if (OnKeyPress) OnKeyPress(k);
    if (k.isNull()) return;

    const QChar sep = decimalSeparator();
    const QChar copia(3), cola(22), recorta(24), apaga(8);
    // 1. Only the keys of a number.
    if (k == QLatin1Char(',') || k == QLatin1Char('.')) k = sep;
    const bool permitida = k == copia || k == cola || k == recorta || k == apaga || k == QLatin1Char('-') ||
                           k == sep || (k >= QLatin1Char('0') && k <= QLatin1Char('9'));
    if (!permitida || (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && k != QLatin1Char('-')) ||
        (k == sep && m_decimals == 0)) {
        recusa();
        return;
    }
    // 2. The minus sign turns the value's sign without being typed.
    if (k == QLatin1Char('-') && !todoSelecionado()) {
        const double v = Value();
        const int pos = cursorPosition();
        const int antes = int(text().size());
        if (v > 0)
            setText(QLatin1Char('-') + text());
        else if (v < 0)
            setText(text().mid(1));
        setCursorPosition(std::max(0, pos + int(text().size()) - antes));
        return;
    }
    // 3. A second separator moves the caret past the first; a new one keeps at most the
    // decimals after it.
    if (k == sep) {
        if (text().contains(sep) && !todoSelecionado()) {
            setCursorPosition(int(text().indexOf(sep)) + 1);
            return;
        }
        if (!todoSelecionado() && text().size() - cursorPosition() > m_decimals) {
            const int pos = cursorPosition();
            setText(text().left(pos + m_decimals));
            setCursorPosition(pos);
        }
    }
    // 4. A full decimal part: a typed digit replaces the last one rather than lengthening it,
    // and nothing is typed at its end. Backspace only deletes the character before the caret.
    const int p = int(text().indexOf(sep)) + 1; // 1-based, 0 when none
    if (p > 0 && cursorPosition() >= p && text().size() - p >= m_decimals && !hasSelectedText()) {
        if (cursorPosition() < text().size()) {
            if (k != apaga) {
                const int pos = cursorPosition();
                setText(text().left(text().size() - 1));
                setCursorPosition(pos);
            }
        } else if (k != apaga) {
            recusa();
            return;
        }
    }
    if (k == original) {
        QLineEdit::keyPressEvent(event);
    } else {
        QKeyEvent trocada(event->type(), event->key(), event->modifiers(), QString(k));
        QLineEdit::keyPressEvent(&trocada);
    }
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (m_retomando) {
        selectAll();
        return;
    }
    setText(textoFixo(valorExato()));
    emit entered();
    selectAll();
    m_cliqueEntrou = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_cliqueEntrou = false;
    if (dentroDaFaixa()) {
        update();
        emit exited();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange)))
        emit outOfRange();
    else
        recusa();
    // The window itself losing the focus is not the clerk leaving the edit.
    const Qt::FocusReason r = event->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || !isVisible()) return;
    m_retomando = true;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_retomando = false;
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The first click into the edit selects the whole number.
    if (m_cliqueEntrou) selectAll();
    m_cliqueEntrou = false;
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame op;
    initStyleOption(&op);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &op, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &op, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.setFont(font());
    p.drawText(r, int(alignment()) | Qt::TextSingleLine, textoExibido());
}

} // namespace brexa::widgets
