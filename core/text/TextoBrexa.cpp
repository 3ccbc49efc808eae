#include "text/TextoBrexa.h"

#include <stdexcept>

#include "text/ConversionError.h"
#include "text/Rotinas.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace brexa {

namespace {

// The installation's fixed scrambler key: a setting, set at start-up; never a literal here.
QString& chaveFixa() {
    static QString chave;
    return chave;
}

int valorHexadecimal(const QString& digitos) {
    int valor = 0;
    bool invalido = digitos.isEmpty();
    for (const QChar c : digitos) {
        const int v = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (v < 0) {
            invalido = true;
            break;
        }
        valor = valor * 16 + v;
    }
    if (invalido) throw ConversionError(QStringLiteral("'$%1' não é um valor inteiro válido").arg(digitos));
    return valor;
}

int codigoChave(const QString& chave, qsizetype& posicao) {
    if (chave.isEmpty()) return 0;
    const int codigo = chave.at(posicao).unicode();
    posicao = (posicao + 1) % chave.size();
    return codigo;
}

int numeroEm(const QString& chave, int inicio, int tamanho) {
    return chave.mid(inicio - 1, tamanho).toInt();
}

} // namespace

QString NomeMes(int mes) {
    static const char* const nomes[12] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                          "Maio",     "Junho",     "Julho",    "Agosto",
                                          "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf8(nomes[mes - 1]);
}

QVariant IIfVariant(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    if (antigo.isEmpty()) return texto;
    QString resultado = texto;
    return resultado.replace(antigo, novo);
}

QString JuntaLinhas(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(quebra);
    // A final line break ends the last line rather than opening an empty one.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString resultado;
    for (const QString& linha : linhas)
        resultado += linha.trimmed() + QLatin1Char(' ');
    return resultado.trimmed();
}

QStringList DivideTexto(const QString& texto, const QString& delimitador) {
    QString limpo = texto;
    limpo.remove(QLatin1Char('\r'));
    limpo.remove(QLatin1Char('\n'));
    if (limpo.isEmpty()) return {};
    QStringList pedacos;
    QString atual;
    for (const QChar c : limpo) {
        if (delimitador.contains(c)) {
            pedacos.append(atual);
            atual.clear();
        } else {
            atual.append(c);
        }
    }
    pedacos.append(atual);
    return pedacos;
}

QString NomeArquivoValido(const QString& texto) {
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString resultado = texto;
    for (QChar& c : resultado)
        if (proibidos.contains(c)) c = QLatin1Char('-');
    return resultado;
}

QString ChaveFixaCodificaTexto() {
    return chaveFixa();
}

namespace {
// The encoder writes each step as two hexadecimal digits and the decoder reads pairs: a key
// character above U+00FF would give three or four digits and texts that never decode.
void confereChave(const QString& chave, const QString& qual) {
    for (const char32_t u : chave.toUcs4())
        if (u > 0xFF)
            throw ChaveCodificacaoInvalida(
                QStringLiteral("%1 contém o caractere '%2' (U+%3), que a codificação não aceita: use somente "
                               "caracteres até U+00FF.")
                    .arg(qual, QString::fromUcs4(&u, 1),
                         QString::number(quint32(u), 16).toUpper().rightJustified(4, u'0')));
}
} // namespace

void DefineChaveFixaCodificaTexto(const QString& chave) {
    confereChave(chave, QStringLiteral("A chave de codificação da instalação"));
    chaveFixa() = chave;
}

QString CodificaTexto(const QString& modo, const QString& texto, const QString& chave) {
    if (modo != QLatin1String("E") && modo != QLatin1String("D")) return {};
    if (chaveFixa().isEmpty())
        throw std::runtime_error("A chave de codificação da instalação não está configurada "
                                 "(notasentrada.ini, [Codificacao] Chave).");
    confereChave(chave, QStringLiteral("A chave de codificação"));
    const QString k = chave + chaveFixa();
    qsizetype posicao = 0;
    if (modo == QLatin1String("E")) {
        int b = int(QRandomGenerator::global()->bounded(256));
        QString saida = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        for (const QChar c : texto) {
            b = ((b + c.unicode()) % 255) ^ codigoChave(k, posicao);
            saida += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
        return saida;
    }
    if (modo == QLatin1String("D")) {
        int b = valorHexadecimal(texto.mid(0, 2));
        QString saida;
        // The pair at position 3 is always read: a text without one is not an encoding.
        qsizetype i = 2;
        do {
            const int v = valorHexadecimal(texto.mid(i, 2));
            const int d = v ^ codigoChave(k, posicao);
            // The sum was taken modulo 255, so the difference is too (0 reads as 255): an encoded
            // pair of FF before a "ÿ" must not come back as a NUL.
            const int c = ((d - b) % 255 + 255) % 255;
            saida.append(QChar(char16_t(c == 0 ? 255 : c)));
            b = v;
            i += 2;
        } while (i < texto.size());
        return saida;
    }
    return {};
}

QString ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpj,
                          const QDateTime& dataEmissao, int modelo, int serie, int numero,
                          const QString& cpf) {
    const QString quebra = QStringLiteral("\n");
    if (chave.size() != 44) return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + quebra;
    if (DigitoModulo11(chave.left(43), 9, false) != chave.mid(43, 1))
        return QStringLiteral("Chave de Acesso Inválida!") + quebra;
    if (cnpj.isEmpty()) return {};

    QString linhas;
    const auto diverge = [&](const QString& texto) { linhas += QStringLiteral("   ") + texto + quebra; };
    if (numeroEm(chave, 1, 2) != codigoUF) diverge(QStringLiteral("Estado inválido"));
    if (chave.mid(4, 2) != dataEmissao.toString(QStringLiteral("MM")))
        diverge(QStringLiteral("Mês Inválido"));
    if (chave.mid(2, 2) != dataEmissao.toString(QStringLiteral("yy")))
        diverge(QStringLiteral("Ano Inválido"));
    const QString documento = chave.mid(6, 14);
    // Series 890-899 are the tax authority's own: the issuer's document in the key is not the supplier's.
    const int serieChave = numeroEm(chave, 23, 3);
    const bool serieDoFisco = serieChave >= 890 && serieChave <= 899;
    if (documento != CompletaZerosEsquerda(cnpj.trimmed(), 14) && !cpf.isEmpty() && documento != cpf &&
        !serieDoFisco)
        diverge(QStringLiteral("CNPJ/CPF inválido"));
    if (numeroEm(chave, 21, 2) != modelo) diverge(QStringLiteral("Modelo inválido"));
    if (serieChave != serie) diverge(QStringLiteral("Série inválida"));
    if (numeroEm(chave, 26, 9) != numero) diverge(QStringLiteral("Número inválido"));

    if (linhas.isEmpty()) return {};
    return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + quebra +
           linhas + QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

} // namespace brexa
