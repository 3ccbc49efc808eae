/*
 * ValorJson is a JSON value whose object keys keep insertion order, in parallel m_chaves and
 * m_itens vectors. escreveEm writes it back compactly in that order. Numbers are kept as their
 * source text, so digits such as "1.50" come back unchanged. LeJson first decodes UTF-8 strictly,
 * reporting the first bad byte's line and column through posicaoUtf8Invalido. Otherwise it runs
 * the recursive-descent LeitorJson, which caps nesting at 64, keeps the first value of a repeated
 * key and records only the first error with its position.
 */
#include "JsonOrdenado.h"

#include <QObject>
#include <QStringDecoder>

namespace brexa::integrations {

// Stored as text so escreveEm can copy m_valor as it is.
ValorJson ValorJson::booleano(bool v) {
    ValorJson j;
    j.m_tipo = Tipo::Booleano;
    j.m_valor = v ? QStringLiteral("true") : QStringLiteral("false");
    return j;
}

// The text is not checked; escreveEm writes it unchanged as Latin-1.
ValorJson ValorJson::numero(const QString& texto) {
    ValorJson j;
    j.m_tipo = Tipo::Numero;
    j.m_valor = texto;
    return j;
}

ValorJson ValorJson::texto(const QString& v) {
    ValorJson j;
    j.m_tipo = Tipo::Texto;
    j.m_valor = v;
    return j;
}

ValorJson ValorJson::lista() {
    ValorJson j;
    j.m_tipo = Tipo::Lista;
    return j;
}

ValorJson ValorJson::objeto() {
    ValorJson j;
    j.m_tipo = Tipo::Objeto;
    return j;
}

// Linear search by exact key; it returns null for non-objects and for absent keys.
const ValorJson* ValorJson::membro(const QString& chave) const {
    if (m_tipo != Tipo::Objeto) return nullptr;
    for (size_t i = 0; i < m_chaves.size(); ++i)
        if (m_chaves[i] == chave) return &m_itens[i];
    return nullptr;
}

// Replacing an existing key keeps its position; a new key goes to the end, which fixes the order
// escreveEm writes.
void ValorJson::define(const QString& chave, ValorJson valor) {
    for (size_t i = 0; i < m_chaves.size(); ++i)
        if (m_chaves[i] == chave) {
            m_itens[i] = std::move(valor);
            return;
        }
    m_chaves.push_back(chave);
    m_itens.push_back(std::move(valor));
}

// Adds a value with no key, as a list item.
void ValorJson::acrescenta(ValorJson valor) {
    m_itens.push_back(std::move(valor));
}

QByteArray TextoJson(const QString& texto) {
    QString s = QStringLiteral("\"");
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '"': s += QLatin1String("\\\""); break;
        case '\\': s += QLatin1String("\\\\"); break;
        case '\b': s += QLatin1String("\\b"); break;
        case '\f': s += QLatin1String("\\f"); break;
        case '\n': s += QLatin1String("\\n"); break;
        case '\r': s += QLatin1String("\\r"); break;
        case '\t': s += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    s += QLatin1Char('"');
    return s.toUtf8();
}

// Writes no whitespace. An object {a:1, b:[true,null]} comes out as {"a":1,"b":[true,null]}, in
// key insertion order.
void ValorJson::escreveEm(QByteArray& saida) const {
    switch (m_tipo) {
    case Tipo::Nulo: saida += "null"; return;
    case Tipo::Booleano:
    // Number and boolean text is written byte for byte via Latin-1; parsed numbers contain only
    // ASCII.
    case Tipo::Numero: saida += m_valor.toLatin1(); return;
    case Tipo::Texto: saida += TextoJson(m_valor); return;
    case Tipo::Lista:
        saida += '[';
        for (size_t i = 0; i < m_itens.size(); ++i) {
            if (i) saida += ',';
            m_itens[i].escreveEm(saida);
        }
        saida += ']';
        return;
    case Tipo::Objeto:
        saida += '{';
        for (size_t i = 0; i < m_itens.size(); ++i) {
            if (i) saida += ',';
            saida += TextoJson(m_chaves[i]);
            saida += ':';
            m_itens[i].escreveEm(saida);
        }
        saida += '}';
        return;
    }
}

QByteArray ValorJson::escreve() const {
    QByteArray s;
    escreveEm(s);
    return s;
}

QString ErroJson::texto() const {
    return QObject::tr("%1 (linha %2, coluna %3)").arg(mensagem).arg(linha).arg(coluna);
}

namespace {

// The top value is depth 0 and each nesting adds one; a value at depth 65 fails, so 65 nested
// brackets parse and 66 do not.
constexpr int kProfundidadeMaxima = 64;

class LeitorJson {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit LeitorJson(const QString& t) : m_t(t) {}

    // Whitespace is allowed around the value, but any other trailing text fails. erro is written
    // only on failure.
    std::optional<ValorJson> le(ErroJson* erro) {
        pulaEspacos();
        std::optional<ValorJson> v = valor(0);
        if (v) {
            pulaEspacos();
            if (m_p < m_t.size()) {
                falha(QObject::tr("texto após o fim do JSON"));
                v.reset();
            }
        }
        if (!v && erro) *erro = m_erro;
        return v;
    }

private:
    void falha(const QString& mensagem) {
        if (!m_erro.mensagem.isEmpty()) return;
        int linha = 1, coluna = 1;
        for (qsizetype i = 0; i < m_p && i < m_t.size(); ++i) {
            if (m_t[i] == QLatin1Char('\n')) {
                ++linha;
                coluna = 1;
            } else
                ++coluna;
        }
        m_erro = {mensagem, linha, coluna};
    }
    bool fim() const { return m_p >= m_t.size(); }
    // Returns 0 past the end, which matches none of the characters the parser tests for.
    char16_t atual() const { return fim() ? 0 : m_t[m_p].unicode(); }
    // Only the four JSON whitespace characters are skipped.
    void pulaEspacos() {
        while (!fim() && (atual() == ' ' || atual() == '\t' || atual() == '\n' || atual() == '\r')) ++m_p;
    }
    // Exact, case-sensitive match: "True" is not a literal. The position advances only on a match.
    bool literal(const char* palavra) {
        const QLatin1String p(palavra);
        if (m_t.mid(m_p, p.size()) != p) return false;
        m_p += p.size();
        return true;
    }

    std::optional<ValorJson> valor(int profundidade) {
        if (profundidade > kProfundidadeMaxima) {
            falha(QObject::tr("JSON aninhado demais"));
            return std::nullopt;
        }
        if (fim()) {
            falha(QObject::tr("fim inesperado do texto"));
            return std::nullopt;
        }
        const char16_t c = atual();
        if (c == '{') return objeto(profundidade);
        if (c == '[') return lista(profundidade);
        if (c == '"') {
            auto s = texto();
            if (!s) return std::nullopt;
            return ValorJson::texto(*s);
        }
        // A value starting with a minus sign or a digit is read as a number; anything else must be
        // a literal.
        if (c == '-' || (c >= '0' && c <= '9')) return numero();
        if (literal("true")) return ValorJson::booleano(true);
        if (literal("false")) return ValorJson::booleano(false);
        if (literal("null")) return ValorJson::nulo();
        falha(QObject::tr("valor JSON esperado"));
        return std::nullopt;
    }

    // Accepts an optional minus, then "0" or a run of digits, an optional fraction and an optional
    // exponent. "012" reads only "0", so the caller then fails on "12". "-", "1." and "1e" fail
    // here.
    std::optional<ValorJson> numero() {
        const qsizetype inicio = m_p;
        const auto digitos = [&] {
            const qsizetype de = m_p;
            while (!fim() && atual() >= '0' && atual() <= '9') ++m_p;
            return m_p > de;
        };
        if (atual() == '-') ++m_p;
        if (atual() == '0')
            ++m_p;
        else if (!digitos()) {
            falha(QObject::tr("número inválido"));
            return std::nullopt;
        }
        if (atual() == '.') {
            ++m_p;
            if (!digitos()) {
                falha(QObject::tr("número inválido"));
                return std::nullopt;
            }
        }
        if (atual() == 'e' || atual() == 'E') {
            ++m_p;
            if (atual() == '+' || atual() == '-') ++m_p;
            if (!digitos()) {
                falha(QObject::tr("número inválido"));
                return std::nullopt;
            }
        }
        return ValorJson::numero(m_t.mid(inicio, m_p - inicio));
    }

    // Entered on the opening quote. Raw control characters are rejected.
    std::optional<QString> texto() {
        ++m_p; // the opening quote
        QString s;
        while (true) {
            if (fim()) {
                falha(QObject::tr("texto sem aspas de fechamento"));
                return std::nullopt;
            }
            const char16_t c = atual();
            if (c == '"') {
                ++m_p;
                return s;
            }
            if (c < 0x20) {
                falha(QObject::tr("caractere de controle dentro de um texto"));
                return std::nullopt;
            }
            if (c != '\\') {
                s += m_t[m_p++];
                continue;
            }
            ++m_p;
            // At the end of the text, atual gives 0, which falls to the default case. There the
            // position steps back to the escape letter before the error is recorded.
            const char16_t e = atual();
            ++m_p;
            switch (e) {
            case '"': s += QLatin1Char('"'); break;
            case '\\': s += QLatin1Char('\\'); break;
            case '/': s += QLatin1Char('/'); break;
            case 'b': s += QLatin1Char('\b'); break;
            case 'f': s += QLatin1Char('\f'); break;
            case 'n': s += QLatin1Char('\n'); break;
            case 'r': s += QLatin1Char('\r'); break;
            case 't': s += QLatin1Char('\t'); break;
            case 'u': {
                auto u = hex4();
                if (!u) return std::nullopt;
                if (QChar::isHighSurrogate(*u)) {
                    if (!literal("\\u")) {
                        falha(QObject::tr("par substituto incompleto"));
                        return std::nullopt;
                    }
                    auto baixo = hex4();
                    if (!baixo) return std::nullopt;
                    if (!QChar::isLowSurrogate(*baixo)) {
                        falha(QObject::tr("par substituto incompleto"));
                        return std::nullopt;
                    }
                    s += QChar(char16_t(*u));
                    s += QChar(char16_t(*baixo));
                } else if (QChar::isLowSurrogate(*u)) {
                    falha(QObject::tr("par substituto incompleto"));
                    return std::nullopt;
                } else
                    s += QChar(char16_t(*u));
                break;
            }
            default:
                --m_p;
                falha(QObject::tr("escape inválido"));
                return std::nullopt;
            }
        }
    }

    // Needs four characters, and each must be a hex digit in addition to toUInt succeeding.
    std::optional<uint> hex4() {
        if (m_p + 4 > m_t.size()) {
            falha(QObject::tr("escape \\u incompleto"));
            return std::nullopt;
        }
        bool ok = false;
        const uint u = m_t.mid(m_p, 4).toUInt(&ok, 16);
        for (qsizetype i = m_p; i < m_p + 4; ++i)
            if (!isxdigit(m_t[i].toLatin1())) ok = false;
        if (!ok) {
            falha(QObject::tr("escape \\u inválido"));
            return std::nullopt;
        }
        m_p += 4;
        return u;
    }

    // "[]" gives an empty list. "[1,]" fails in valor with "valor JSON esperado", because a comma
    // must be followed by a value.
    std::optional<ValorJson> lista(int profundidade) {
        ++m_p;
        ValorJson l = ValorJson::lista();
        pulaEspacos();
        if (atual() == ']') {
            ++m_p;
            return l;
        }
        while (true) {
            pulaEspacos();
            auto v = valor(profundidade + 1);
            if (!v) return std::nullopt;
            l.acrescenta(std::move(*v));
            pulaEspacos();
            if (atual() == ',') {
                ++m_p;
                continue;
            }
            if (atual() == ']') {
                ++m_p;
                return l;
            }
            falha(QObject::tr("',' ou ']' esperado"));
            return std::nullopt;
        }
    }

    // Keys must be quoted texts. "{}" gives an empty object, and a comma before "}" fails with
    // "nome de campo esperado".
    std::optional<ValorJson> objeto(int profundidade) {
        ++m_p;
        ValorJson o = ValorJson::objeto();
        pulaEspacos();
        if (atual() == '}') {
            ++m_p;
            return o;
        }
        while (true) {
            pulaEspacos();
            if (atual() != '"') {
                falha(QObject::tr("nome de campo esperado"));
                return std::nullopt;
            }
            auto chave = texto();
            if (!chave) return std::nullopt;
            pulaEspacos();
            if (atual() != ':') {
                falha(QObject::tr("':' esperado"));
                return std::nullopt;
            }
            ++m_p;
            pulaEspacos();
            auto v = valor(profundidade + 1);
            if (!v) return std::nullopt;
            // A repeated key keeps its first value, as the services' readers do.
            if (!o.membro(*chave)) o.define(*chave, std::move(*v));
            pulaEspacos();
            if (atual() == ',') {
                ++m_p;
                continue;
            }
            if (atual() == '}') {
                ++m_p;
                return o;
            }
            falha(QObject::tr("',' ou '}' esperado"));
            return std::nullopt;
        }
    }

    const QString& m_t;
    qsizetype m_p = 0;
    ErroJson m_erro;
};

// Line and column of the first byte that breaks UTF-8 (overlong forms, surrogates and values
// past U+10FFFF included).
void posicaoUtf8Invalido(const QByteArray& b, int& linha, int& coluna) {
    linha = 1;
    coluna = 1;
    qsizetype i = 0;
    while (i < b.size()) {
        const uchar c = uchar(b[i]);
        int n = 0;
        uint minimo = 0, u = 0;
        if (c < 0x80) n = 0;
        else if ((c & 0xE0) == 0xC0) { n = 1; minimo = 0x80; u = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; minimo = 0x800; u = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; minimo = 0x10000; u = c & 0x07; }
        else return;
        // A sequence cut off by the end of the bytes stops the scan here.
        if (i + n >= b.size()) return;
        for (int k = 1; k <= n; ++k) {
            if ((uchar(b[i + k]) & 0xC0) != 0x80) return;
            u = (u << 6) | (uchar(b[i + k]) & 0x3F);
        }
        // Overlong forms fail here: C0 80 decodes to 0, below 0x80. So do encoded surrogates such
        // as ED A0 80 (0xD800) and values past U+10FFFF.
        if (n > 0 && (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))) return;
        if (c == '\n') {
            ++linha;
            coluna = 1;
        } else
            ++coluna;
        i += n + 1;
    }
}

} // namespace

// A stateless decoder judges the whole byte array at once. On an error, the line and column come
// from the byte scan, not from the decoder.
std::optional<ValorJson> LeJson(const QByteArray& bytes, ErroJson* erro) {
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = decodificador.decode(bytes);
    if (decodificador.hasError()) {
        if (erro) *erro = {QObject::tr("texto não é UTF-8 válido"), 0, 0};
        if (erro) posicaoUtf8Invalido(bytes, erro->linha, erro->coluna);
        return std::nullopt;
    }
    return LeitorJson(texto).le(erro);
}

} // namespace brexa::integrations
