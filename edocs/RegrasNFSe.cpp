/*
 * Holds the rules of the NFS-e road: the header lines of a TX2 batch, the fields asked for in a
 * consult, and the reading of the manager's delimited answer line. It also holds the checks and
 * texts of the e-mail re-send, the printer line and the access-key protocol. An answer line flows
 * through LerRetornoNFSe, which reduces the situation word to a letter with LetraSituacaoNFSe.
 * PlanoRetornoNFSe then maps that letter to an action. Every parse failure raises ErroEdoc before
 * a result is returned, so callers apply nothing from a bad line.
 */
#include "RegrasNFSe.h"

#include "ErroEdoc.h"
#include "TX2.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

QString trNFSe(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RegrasNFSe", texto);
}

// The text between `abre` and the next ")" after it; nothing when `abre` is absent.
std::optional<QString> entreParenteses(const QString& linha, const QString& abre) {
    // The opener is found without regard to case, and the first ")" after it closes the value.
    // With "rps(", the line "rps( 12 ) série(1)" gives "12"; a missing ")" gives nothing, just
    // like a missing opener.
    const qsizetype i = linha.indexOf(abre, 0, Qt::CaseInsensitive);
    if (i < 0) return std::nullopt;
    const qsizetype inicio = i + abre.size();
    const qsizetype fim = linha.indexOf(QLatin1Char(')'), inicio);
    if (fim < 0) return std::nullopt;
    return linha.mid(inicio, fim - inicio).trimmed();
}

// This equals the number of names in CamposConsultaNFSe, whose order LerRetornoNFSe follows when
// it reads by index.
constexpr int kCamposNFSe = 11;

} // namespace

bool CidadeBirigui(const QString& cidade) {
    return cidade == QLatin1String("BIRIGUI");
}

QStringList CabecalhoLoteNFSe(const QString& cidade) {
    QStringList l{QStringLiteral("formato=tx2")};
    // Birigui gets no "padrao" line, and the town name is passed through ValorCampoTX2.
    if (!CidadeBirigui(cidade)) l << QStringLiteral("padrao=TecnoNFSe");
    l << QStringLiteral("nomecidade=") + ValorCampoTX2(cidade);
    return l;
}

QString CamposConsultaNFSe() {
    return QStringLiteral(
        "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");
}

bool LinhaNFSeJaExiste(const QString& linha) {
    return linha.contains(QLatin1String("EspdManNFSeJaExiste"), Qt::CaseInsensitive);
}

RpsExistente LeRpsExistente(const QString& linha) {
    const std::optional<QString> numero = entreParenteses(linha, QStringLiteral("rps("));
    // An empty number is refused like a missing one, with the line cut to 200 characters in the
    // message. The series may be empty but must be present.
    if (!numero || numero->isEmpty())
        throw ErroEdoc(trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                                "RPS já existente no Manager e-Doc sem o número \"rps(\": %1"))
                           .arg(linha.left(200)));
    const std::optional<QString> serie = entreParenteses(linha, QStringLiteral("série("));
    if (!serie)
        throw ErroEdoc(trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                                "RPS %1 já existente no Manager e-Doc sem a série \"série(\"."))
                           .arg(*numero));
    return {*numero, *serie};
}

QString HandleLinhaNFSe(const QString& linha, const QString& delimitador) {
    if (delimitador.isEmpty()) return {};
    const qsizetype i = linha.indexOf(delimitador);
    // A delimiter that is absent, or found at position 0, gives an empty handle. With ";", "123;A"
    // gives "123" and ";A" gives "".
    return i <= 0 ? QString() : linha.left(i).trimmed();
}

QString LetraSituacaoNFSe(const QString& situacao) {
    // The word is trimmed and upper-cased first, so " autorizada " gives "A". An unknown word
    // returns empty, which LerRetornoNFSe refuses.
    const QString s = situacao.trimmed().toUpper();
    if (s == QLatin1String("A") || s == QLatin1String("AUTORIZADA")) return QStringLiteral("A");
    if (s == QLatin1String("C") || s == QLatin1String("CANCELADA")) return QStringLiteral("C");
    if (s == QLatin1String("G") || s == QLatin1String("DENEGADA")) return QStringLiteral("G");
    if (s == QLatin1String("D") || s == QLatin1String("REJEITADA") || s == QLatin1String("DESCARTADA"))
        return QStringLiteral("D");
    // Accepted and awaiting the town (or sent, or still being handled): the note stays in
    // processing and a later resolve reads the town's answer. Discarding it at the service would
    // throw away an RPS the town may already hold.
    if (s == QLatin1String("P") || s == QLatin1String("REGISTRADA") || s == QLatin1String("PENDENTE") ||
        s == QLatin1String("ENVIADA") || s == QLatin1String("PROCESSANDO") || s == QLatin1String("RECEBIDA"))
        return QStringLiteral("P");
    return {};
}

TRetornoManager LerRetornoNFSe(const QString& linha, const QString& delimitador, double idPadrao) {
    // An empty delimiter keeps the whole line as one field, which then fails the field count
    // below.
    const QStringList c = delimitador.isEmpty() ? QStringList{linha} : linha.split(delimitador);
    // The RPS of the line, for the message of a line that cannot be applied.
    const QString rps = c.size() > 8 ? c.at(8).trimmed() : QString();
    auto recusa = [&](const QString& motivo) -> ErroEdoc {
        return ErroEdoc(
            (rps.isEmpty() ? trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe", "NFS-e: resposta ilegível: %1"))
                               .arg(motivo)
                           : trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe", "NFS-e RPS %1: %2")).arg(rps, motivo)));
    };
    // A line of 10 fields is refused with "10 de 11 campos" before any value is taken.
    if (c.size() < kCamposNFSe)
        throw recusa(trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                              "a resposta traz %1 de %2 campos; nada foi alterado."))
                         .arg(c.size())
                         .arg(kCamposNFSe));
    TRetornoManager r;
    r.id_documento = idPadrao;
    r.protocolo = c.at(0).trimmed();
    r.chaveAcesso = c.at(1).trimmed();
    r.descricaoRetorno = c.at(2).trimmed();
    const QString palavra = c.at(3).trimmed();
    r.eMailEnviado = c.at(4).trimmed();
    r.destinatariosEmail = c.at(5).trimmed();
    r.dataCancelamento = c.at(6).trimmed();
    r.dataAutorizacao = c.at(7).trimmed();
    r.numero_documento = c.at(8).trimmed();
    r.serie_documento = c.at(9).trimmed();
    // The last field keeps whatever follows it.
    r.protocoloCancelamento = c.mid(10).join(delimitador).trimmed();
    // A non-empty integration code must be a positive integer and then replaces idPadrao; an empty
    // one keeps the caller's id.
    if (!r.chaveAcesso.isEmpty()) {
        bool ok = false;
        const qint64 id = r.chaveAcesso.toLongLong(&ok);
        if (!ok || id <= 0)
            throw recusa(trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                                  "código de integração \"%1\" não numérico; nada foi alterado."))
                             .arg(r.chaveAcesso.left(40)));
        r.id_documento = double(id);
    }
    r.situacao = LetraSituacaoNFSe(palavra);
    if (r.situacao.isEmpty())
        throw recusa(trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                              "situação \"%1\" desconhecida; nada foi alterado."))
                         .arg(palavra.left(40)));
    r.descricaoSituacao = palavra;
    // An empty return description falls back to the situation word as received.
    if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

AcaoRetornoNFSe PlanoRetornoNFSe(const TRetornoManager& r) {
    const QString& s = r.situacao;
    if (s == QLatin1String("A")) return AcaoRetornoNFSe::Autoriza;
    if (s == QLatin1String("G")) return AcaoRetornoNFSe::Denega;
    if (s == QLatin1String("C")) return AcaoRetornoNFSe::Cancela;
    if (s == QLatin1String("P")) return AcaoRetornoNFSe::Processamento;
    if (s == QLatin1String("D")) return AcaoRetornoNFSe::DescartaDigitacao;
    return AcaoRetornoNFSe::Nenhuma;
}

bool NFSeLocalizada(const QString& retorno) {
    // "NENHUM" anywhere in the reply, in any case, counts as not found.
    return !retorno.toUpper().contains(QLatin1String("NENHUM"));
}

std::optional<QString> VerificaSelecaoReenviarEmailNFSe(const QList<LinhaEmailNFSe>& apartirDaAtual) {
    QStringList lista;
    for (const LinhaEmailNFSe& l : apartirDaAtual) {
        // Only the first letter of the situation counts, so "Autorizada" passes. The other numbers
        // are listed with commas. The list check comes first, so an empty selection reaches the
        // second message.
        const QString primeira = l.situacao.left(1);
        if (primeira != QLatin1String("A") && primeira != QLatin1String("C")) lista << l.numero;
    }
    if (!lista.isEmpty())
        return trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe",
                                        "Para a(s) NFSe(s) %1 selecionada(s) não é permitido envio de email! "
                                        "Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "))
            .arg(lista.join(QLatin1Char(',')));
    if (apartirDaAtual.isEmpty())
        return trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe", "Atenção! Selecione uma NFS-e para prosseguir! "));
    return std::nullopt;
}

QStringList CamposEmailNFSe(const QString& email, const QString& handle, const QString& cnpj,
                            const QString& cidade, const QString& numero) {
    return {QStringLiteral("EmailTomador=") + email,
            QStringLiteral("Handle=") + handle,
            QStringLiteral("CNPJ=") + cnpj,
            QStringLiteral("NomeCidade=") + cidade,
            QStringLiteral("Assunto=Envio de Nota de Serviço Eletronica - ") + numero,
            QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") +
                numero};
}

QString LinhaEmailEnviadoNFSe(const QString& retorno, const QString& numero, const QString& nome) {
    QString t = retorno;
    // Every "OK," in the reply is removed, not only a leading one. "OK,Enviado" with number 12
    // gives "Enviado! Nota: 12 ! Destinatário :" followed by the name.
    t.remove(QStringLiteral("OK,"));
    return t + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome;
}

std::optional<QString> LinhaImpressoraNFSe(bool temPreferencia, int utilizaImpressaoEdoc,
                                           const QString& impressora, bool comboNaPrimeira) {
    // There is no printer line without a preference or with printing off (0). Mode 1 also drops it
    // when the combo sits on its first entry, and a blank printer name drops it too.
    if (!temPreferencia || utilizaImpressaoEdoc == 0) return std::nullopt;
    if (utilizaImpressaoEdoc == 1 && comboNaPrimeira) return std::nullopt;
    if (impressora.trimmed().isEmpty()) return std::nullopt;
    return QStringLiteral("IMPRESSORA=") + ValorCampoTX2(impressora);
}

bool IncluiFaturasNFSe(int linhas, int cont) {
    // Both conditions are needed, so 3 lines with cont 1 give false.
    return linhas > 0 && cont > 1;
}

StatusNFSe StatusExibidoNFSe(int identificacaoAmbiente) {
    StatusNFSe s;
    // Only 1 shows production; every other value, including the default 2, shows homologation.
    s.ambiente = identificacaoAmbiente == 1
                     ? trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe", "Produção"))
                     : trNFSe(QT_TRANSLATE_NOOP("brexa::edocs::RegrasNFSe", "Homologação"));
    return s;
}

bool ChaveNFSeInformada(const QString& chave, const QString& numero) {
    // The key's length is counted untrimmed, while the number is trimmed before the empty check.
    return chave.size() >= 8 && !numero.trimmed().isEmpty();
}

QString ProtocoloChaveNFSe(const QString& chave, const QDate& hoje) {
    // The date is written day first and zero-padded, so day 5 of month 3 gives "05/03/" and then
    // the four-digit year, followed by the fixed suffix.
    return chave + QLatin1Char('_') + hoje.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" 00:00:00_1_2705101");
}

} // namespace brexa::edocs
