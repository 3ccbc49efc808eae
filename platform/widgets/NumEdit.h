#pragma once
// A single-line edit for numbers. The number lives as the edit's text while the clerk types; the
// keys are filtered so that only a well-formed number can be typed; with the focus the plain
// number shows with its decimals, without it the formatted number (thousands separators when
// asked); and the focus stays while the value lies outside the allowed range.
#include "db/decimal.h"

#include <QLineEdit>

#include <functional>

namespace brexa::widgets {

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number the text holds: its digits and first decimal separator, negative when the
    // text starts with "-". The text equal to the control's name reads as 0.
    double Value() const;
    // The same number with every digit typed (18 digits and more, which a double rounds).
    db::Decimal valorExato() const;
    // Shows the number with the edit's decimals, without separators; all selected when focused.
    void setValue(double value);
    void setValue(const db::Decimal& value);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    // Both 0: no range.
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    bool ShowSeparator() const { return m_separator; }
    void setShowSeparator(bool on);

    // The text painted while the edit does not have the focus.
    QString textoExibido() const;
    // True when the value may leave the edit.
    bool dentroDaFaixa() const;

    // Sees every typed character before the number filter; it may change it or cancel it
    // (a null character).
    std::function<void(QChar& key)> OnKeyPress;

    static QChar decimalSeparator() { return QLatin1Char(','); }

signals:
    // The edit got the focus (after the text became the plain number).
    void entered();
    // The focus left with the value in range.
    void exited();
    // The focus tried to leave with the value out of range; without a receiver the edit beeps.
    void outOfRange();
    // Every key pressed, before anything else handles it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString textoFixo(double value) const;
    QString textoFixo(const db::Decimal& value) const;
    QString formato(bool separador) const;
    void mostra(const QString& texto);
    bool todoSelecionado() const;
    void recusa();

    int m_decimals = 2;
    double m_min = 0;
    double m_max = 0;
    bool m_separator = true;
    bool m_cliqueEntrou = false; // the focus came with a mouse press not yet handled
    bool m_retomando = false;    // the focus is being taken back after an out-of-range exit
};

} // namespace brexa::widgets
