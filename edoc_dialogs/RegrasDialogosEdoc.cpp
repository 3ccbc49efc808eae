#include "RegrasDialogosEdoc.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace brexa::edoc_dialogs {

namespace {
QString trRegras(const char* texto) {
    return QCoreApplication::translate("RegrasDialogosEdoc", texto);
}
} // namespace

// --- Cancellation ----------------------------------------------------------------------------

PaineisCancelamento AjustaMotivo(const SituacaoCancelamento& s, PaineisCancelamento p) {
    const bool existe = s.selecaoAberta && s.qtdComLeitor > 0;
    const bool novo = s.motivo == MotivoCancelamento::NovoFaturamento;
    p.edRecepcao = false;
    p.edPedido = false;
    p.limpaPedido = false;
    p.limpaRecepcao = false;
    if (s.notaFaturamento && existe) {
        if (s.qtdComLeitor == 1) {
            if (!novo) {
                p.limpaPedido = true;
                p.recepcao = true;
                p.edRecepcao = s.exigeRecepcao;
            } else {
                p.limpaRecepcao = true;
                p.edPedido = true;
            }
        } else {
            if (novo || s.exigeRecepcao || s.recepcaoAutomatica) p.documentos = true;
            p.colunaRecepcao = !novo;
            p.colunaRecepcaoEditavel = !novo && !s.recepcaoAutomatica;
            p.colunaPedido = novo;
        }
    }
    p.botaoTransferir = !p.documentos && novo;
    p.colunasTransferencia = p.documentos && novo;
    return p;
}

PaineisCancelamento ConfiguraPaineis(const SituacaoCancelamento& s) {
    PaineisCancelamento p;
    if (s.selecaoAberta) {
        const bool existe = s.qtdComLeitor > 0;
        const bool unico = s.exigeRecepcao && existe && s.qtdComLeitor == 1;
        p.recepcao = unico;
        p.recepcaoHabilitada = unico;
        p.pedidoDestino = existe && s.qtdComLeitor == 1;
        p.motivo = existe;
        p.documentos = s.exigeRecepcao && s.qtdComLeitor > 1;
        p.variosDocumentos = p.documentos;
        if (!s.notaFaturamento) p.motivo = p.recepcao = p.pedidoDestino = p.documentos = false;
    }
    return AjustaMotivo(s, p);
}

bool JustificativaValida(const QString& justificativa) {
    return justificativa.size() >= 15;
}

std::optional<qint64> NumeroInteiro(const QString& texto) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    const QString t = texto.trimmed();
    if (!digitos.match(t).hasMatch()) return std::nullopt;
    // Leading zeros do not count towards the 18 digits.
    QString semZeros = t;
    while (semZeros.size() > 1 && semZeros.startsWith(QLatin1Char('0'))) semZeros.remove(0, 1);
    if (semZeros.size() > 18) return std::nullopt;
    bool ok = false;
    const qint64 n = semZeros.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

DadosLidos LeDadosCancelamento(MotivoCancelamento motivo, const QString& recepcao, const QString& pedido) {
    DadosLidos d;
    const bool desistencia = motivo == MotivoCancelamento::Desistencia;
    d.motivo = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    d.recepcaoFisica = desistencia ? NumeroInteiro(recepcao).value_or(0) : 0;
    d.pedidoDestino = desistencia ? 0 : NumeroInteiro(pedido).value_or(0);
    return d;
}

bool TransferenciaRealizada(bool painelTransferenciaVisivel, bool notaFaturamento, bool caixaMarcada,
                            bool documentosVisivel, MotivoCancelamento motivo, bool selecaoAberta,
                            const QList<int>& finalizadas) {
    if (painelTransferenciaVisivel && notaFaturamento) return caixaMarcada;
    if (documentosVisivel && motivo == MotivoCancelamento::NovoFaturamento && selecaoAberta)
        return std::all_of(finalizadas.begin(), finalizadas.end(), [](int f) { return f == 1; });
    return true;
}

// --- Voiding ---------------------------------------------------------------------------------

std::optional<RecusaInutilizacao> ValidaFaixa(const FaixaInutilizacao& f, bool cte) {
    const auto erro = [](const char* m) { return RecusaInutilizacao{trRegras(m), false}; };
    if (f.numeroInicial.trimmed().isEmpty()) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo faixa inicial deve ser preenchido!"));
    if (f.numeroFinal.trimmed().isEmpty()) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo faixa final deve ser preenchido!"));
    const auto inicial = NumeroInteiro(f.numeroInicial);
    const auto final_ = NumeroInteiro(f.numeroFinal);
    // A number field holds only a whole number: the clerk is told so instead of a conversion error.
    if (!inicial) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo faixa inicial deve conter um número inteiro!"));
    if (!final_) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo faixa final deve conter um número inteiro!"));
    if (f.serie.trimmed().isEmpty()) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo Série deve ser preenchido!"));
    if (cte && !f.emitente) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Emitente deve ser preenchido!"));
    if (*final_ < *inicial)
        return RecusaInutilizacao{trRegras(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O campo faixa inicial não pode ser maior que o campo faixa final!")),
                                  true};
    if (f.motivo.size() < 15) return erro(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
    return std::nullopt;
}

std::optional<QString> FalhaInutilizacao(const QString& resposta) {
    const bool falha = resposta.contains(QLatin1String("EXCEPTION")) ||
                       resposta.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive) ||
                       resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) ||
                       !resposta.contains(QLatin1String("|102|"));
    if (!falha) return std::nullopt;
    QString resto = resposta;
    for (int i = 0; i < 2; ++i) {
        const int virgula = resto.indexOf(QLatin1Char(','));
        resto = resto.mid(virgula + 1);
    }
    resto = resto.trimmed();
    if (resto.isEmpty()) resto = resposta.trimmed();
    if (resto.isEmpty()) return trRegras(QT_TRANSLATE_NOOP("RegrasDialogosEdoc", "O Manager eDoc não respondeu à inutilização."));
    return resto;
}

namespace {
std::optional<ProtocoloInutilizacao> leProtocolo(const QString& resposta, QChar corte) {
    QString t = resposta.trimmed();
    t.replace(QLatin1Char('|'), QLatin1Char(' '));
    t.replace(QLatin1Char(';'), QLatin1Char(' '));
    const int branco = t.indexOf(QLatin1Char(' '));
    ProtocoloInutilizacao p;
    p.protocolo = branco < 0 ? t : t.left(branco);
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,20}$"));
    if (!digitos.match(p.protocolo).hasMatch()) return std::nullopt;
    QString resto = branco < 0 ? QString() : t.mid(branco + 1);
    const int c = resto.indexOf(corte);
    if (c >= 0) resto = resto.mid(c + 1);
    p.resto = resto;
    return p;
}
} // namespace

std::optional<ProtocoloInutilizacao> LeProtocoloNFe(const QString& resposta) {
    return leProtocolo(resposta, QLatin1Char(','));
}

std::optional<ProtocoloInutilizacao> LeProtocoloCTe(const QString& resposta) {
    return leProtocolo(resposta, QLatin1Char(' '));
}

QString AnoInutilizacao(const QString& anoDoisDigitos) {
    return QString::number(anoDoisDigitos.trimmed().toInt());
}

// --- Form-number check -----------------------------------------------------------------------

ConferenciaNumero ConfereNumeroNota(const QString& texto, double esperado) {
    if (texto.isEmpty()) return ConferenciaNumero::Vazio;
    const auto n = NumeroInteiro(texto);
    if (!n) return ConferenciaNumero::NaoNumero;
    return double(*n) == esperado ? ConferenciaNumero::Igual : ConferenciaNumero::Diferente;
}

// --- EPEC list -------------------------------------------------------------------------------

int ProximoEnvio(int enviados, int total) {
    return std::min(enviados + 1, std::max(total, 0));
}

QString TextoEnviados(int enviados, int total) {
    return QString::number(enviados) + QStringLiteral(" / ") + QString::number(total);
}

} // namespace brexa::edoc_dialogs
