#pragma once
// JSON as the integration services write it: objects keep their keys in the order written
// (QJsonObject sorts them), numbers keep their text (never a double), strings are checked
// UTF-8. A refused text names the line and column of the fault.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace brexa::integrations {

class ValorJson {
public:
    enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };

    ValorJson() = default;
    static ValorJson nulo() { return {}; }
    static ValorJson booleano(bool v);
    // The number's text as JSON writes it ("12", "-0.5", "1e3"); not checked here.
    static ValorJson numero(const QString& texto);
    static ValorJson texto(const QString& v);
    static ValorJson lista();
    static ValorJson objeto();

    Tipo tipo() const { return m_tipo; }
    bool eNulo() const { return m_tipo == Tipo::Nulo; }
    bool eObjeto() const { return m_tipo == Tipo::Objeto; }
    bool eLista() const { return m_tipo == Tipo::Lista; }
    // A string's value or a number's text; "" for the other kinds.
    const QString& valor() const { return m_valor; }
    bool verdadeiro() const { return m_tipo == Tipo::Booleano && m_valor == QLatin1String("true"); }

    // Objects: the member of that key (exact), nullptr when absent or not an object.
    const ValorJson* membro(const QString& chave) const;
    // Sets a member: replaces its value where it stands, or appends it.
    void define(const QString& chave, ValorJson valor);
    const std::vector<QString>& chaves() const { return m_chaves; }
    // Objects' values in key order; lists' items.
    const std::vector<ValorJson>& itens() const { return m_itens; }
    void acrescenta(ValorJson valor);

    // Compact JSON text in UTF-8, keys in their order.
    QByteArray escreve() const;

private:
    void escreveEm(QByteArray& saida) const;
    Tipo m_tipo = Tipo::Nulo;
    QString m_valor;
    std::vector<QString> m_chaves;
    std::vector<ValorJson> m_itens;
};

struct ErroJson {
    QString mensagem;
    int linha = 0;
    int coluna = 0;
    // "mensagem (linha L, coluna C)".
    QString texto() const;
};

// Reads one JSON value (RFC 8259) from UTF-8 bytes; nullopt with `erro` set when the text is not
// valid UTF-8 or not JSON. Nesting is limited to 64 levels.
std::optional<ValorJson> LeJson(const QByteArray& texto, ErroJson* erro = nullptr);

// A JSON string literal of the text, quotes included.
QByteArray TextoJson(const QString& texto);

} // namespace brexa::integrations
