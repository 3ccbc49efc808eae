/*
 * Fakes the MDF-e routes under /ManagerAPIWeb/mdfe/ as plain-text answers whose fields are joined
 * by delimitador. carrega sets the per-key outcomes and defaults from JSON. envia parses the TX2
 * batch with LeTX2MDFe, applies each manifest's outcome and keeps an Estado per key in documentos,
 * which the later routes read; consulta, resolve, descarta, the events, xml and imprime answer an
 * EXCEPTION line for a key not kept. Authorization, resolution, cancellation, closing and driver
 * inclusion draw their protocols from one counter, and received batches, events, discards and
 * e-mails are kept for inspection. trata returns false for paths or operations it does not serve.
 */
#include "MDFeFake.h"

#include "NFeFake.h"

#include <QJsonObject>

namespace brexa::fakes {

namespace {

// Any other or missing tipo leaves d.tipo at its default; cstat, motivo and classe are copied as
// given, and each is empty when absent.
DesfechoMDFe desfechoMDFeDe(const QJsonObject& o) {
    DesfechoMDFe d;
    const QString tipo = o.value(QLatin1String("tipo")).toString();
    if (tipo == QLatin1String("rejeita")) d.tipo = DesfechoMDFe::Tipo::Rejeita;
    if (tipo == QLatin1String("denega")) d.tipo = DesfechoMDFe::Tipo::Denega;
    if (tipo == QLatin1String("contingencia")) d.tipo = DesfechoMDFe::Tipo::Contingencia;
    if (tipo == QLatin1String("excecao")) d.tipo = DesfechoMDFe::Tipo::Excecao;
    d.cStat = o.value(QLatin1String("cstat")).toString();
    d.motivo = o.value(QLatin1String("motivo")).toString();
    d.classe = o.value(QLatin1String("classe")).toString();
    return d;
}

// A name sent twice keeps its last value.
QHash<QString, QString> comoHash(const QList<QPair<QString, QString>>& campos) {
    QHash<QString, QString> h;
    for (const auto& [n, v] : campos)
        h.insert(n, v);
    return h;
}

} // namespace

// Matches "nome=" at the start of a line, so serie_9 does not match a serie_90 line; the first
// match wins, and a missing name gives a null string.
QString ManifestoTX2::valor(const QString& nome) const {
    for (const QString& l : linhas)
        if (l.startsWith(nome + QLatin1Char('='))) return l.mid(nome.size() + 1);
    return {};
}

LoteMDFeTX2 LeTX2MDFe(const QString& texto) {
    LoteMDFeTX2 lote;
    // Lines split on CRLF only, so a batch with bare LF line ends stays one line.
    lote.linhas = texto.split(QStringLiteral("\r\n"));
    for (const QString& l : lote.linhas) {
        // Each incluirenviMDFe line opens a manifest that includes the marker itself; lines before
        // the first marker stay only in lote.linhas, and idLote is read only after that marker.
        if (l == QLatin1String("incluirenviMDFe")) lote.manifestos.append(ManifestoTX2{});
        if (lote.manifestos.isEmpty()) continue;
        ManifestoTX2& m = lote.manifestos.last();
        m.linhas << l;
        // Skips "id_3=" and four more characters, e.g. "id_3=MDFe3524…" gives the key "3524…".
        if (l.startsWith(QLatin1String("id_3="))) m.chave = l.mid(5 + 4);
        // A later idLote line replaces an earlier one.
        if (l.startsWith(QLatin1String("idLote="))) lote.idLote = l.mid(7);
    }
    return lote;
}

// delimitador and modo keep their values when absent, while numeracao_automatica and
// recusa_cancelamento reset to false and empty; entries of documentos are added to porChave,
// replacing the same key, and earlier entries stay.
void MDFeFake::carrega(const QJsonObject& o) {
    delimitador = o.value(QLatin1String("delimitador")).toString(delimitador);
    modo = o.value(QLatin1String("modo")).toString(modo);
    numeracaoAutomatica = o.value(QLatin1String("numeracao_automatica")).toBool();
    recusaCancelamento = o.value(QLatin1String("recusa_cancelamento")).toString();
    if (o.contains(QLatin1String("padrao"))) padrao = desfechoMDFeDe(o.value(QLatin1String("padrao")).toObject());
    const QJsonObject docs = o.value(QLatin1String("documentos")).toObject();
    for (auto it = docs.begin(); it != docs.end(); ++it)
        porChave.insert(it.key(), desfechoMDFeDe(it.value().toObject()));
}

// An unknown key reads as an empty Estado. Names are trimmed and compared in lower case, and an
// unknown name still yields an empty field so positions hold: with delimiter ";" and a kept cStat
// of 100, "chave, cStat,x" gives "<key>;100;".
QString MDFeFake::linhaConsulta(const QString& chave, const QStringList& campos) const {
    const Estado e = documentos.value(chave);
    QStringList valores;
    for (const QString& c : campos) {
        const QString n = c.trimmed().toLower();
        if (n == QLatin1String("nprotenvio")) valores << e.protocolo;
        else if (n == QLatin1String("chave")) valores << chave;
        else if (n == QLatin1String("cstat")) valores << e.cStat;
        else if (n == QLatin1String("motivo")) valores << e.motivo;
        else if (n == QLatin1String("situacao")) valores << e.situacao;
        else if (n == QLatin1String("envemail")) valores << QStringLiteral("0");
        else if (n == QLatin1String("dtcancelamento")) valores << e.dataCancelamento;
        else if (n == QLatin1String("dtautorizacao")) valores << e.dataAutorizacao;
        else if (n == QLatin1String("nmdf")) valores << e.numero;
        else if (n == QLatin1String("serie")) valores << e.serie;
        else if (n == QLatin1String("nprotcanc")) valores << e.protocoloCancelamento;
        else if (n == QLatin1String("dtencerramento")) valores << e.dataEncerramento;
        else if (n == QLatin1String("nprotenc")) valores << e.protocoloEncerramento;
        else if (n == QLatin1String("nlote")) valores << e.lote;
        else valores << QString();
    }
    return valores.join(delimitador);
}

bool MDFeFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                     const QByteArray& corpo, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/mdfe/";
    if (!caminho.startsWith(prefixo)) return false;
    const QByteArray operacao = caminho.mid(prefixo.size());
    const auto q = CamposFormulario(consulta);
    const auto f = CamposFormulario(corpo);
    const QString d = delimitador;
    const auto responde = [&](const QString& texto) { *resposta = texto.toUtf8(); };
    const auto excecao = [&](const QString& classe, const QString& msg) {
        responde(QStringLiteral("EXCEPTION") + d + classe + d + msg);
    };
    // The protocol is 9352400000 plus the counter in five digits, so the third protocol handed out
    // is 935240000000003.
    const auto proximoProtocolo = [&] { return QStringLiteral("9352400000%1").arg(++m_protocolo, 5, 10, QLatin1Char('0')); };

    if (operacao == "envia" && metodo == "POST") {
        const LoteMDFeTX2 lote = LeTX2MDFe(CampoFormulario(f, QStringLiteral("arquivo")));
        // The batch is kept before any outcome is applied, so a batch answered with an exception
        // is still listed.
        lotes << lote;
        // One manifest scripted as Excecao answers the whole batch with a single EXCEPTION line,
        // and no manifest of that batch is stored.
        for (const ManifestoTX2& m : lote.manifestos)
            if (porChave.value(m.chave, padrao).tipo == DesfechoMDFe::Tipo::Excecao) {
                const DesfechoMDFe x = porChave.value(m.chave, padrao);
                excecao(x.classe, x.motivo);
                return true;
            }
        QStringList linhas;
        for (const ManifestoTX2& m : lote.manifestos) {
            const DesfechoMDFe des = porChave.value(m.chave, padrao);
            Estado e;
            e.lote = lote.idLote;
            e.numero = m.valor(QStringLiteral("nMDF_10"));
            e.serie = m.valor(QStringLiteral("serie_9"));
            switch (des.tipo) {
            case DesfechoMDFe::Tipo::Autoriza:
                e.situacao = QStringLiteral("AUTORIZADA");
                e.cStat = QStringLiteral("100");
                e.motivo = QStringLiteral("Autorizado o uso do MDF-e");
                e.protocolo = proximoProtocolo();
                // The minute is the counter modulo 60, e.g. counter 61 gives 10:01:00.
                e.dataAutorizacao = QStringLiteral("05/03/2024 10:%1:00").arg(m_protocolo % 60, 2, 10, QLatin1Char('0'));
                e.xml = QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe%1\"/></MDFe><protMDFe>"
                                       "<infProt><chMDFe>%1</chMDFe><nProt>%2</nProt></infProt></protMDFe></mdfeProc>")
                            .arg(m.chave, e.protocolo);
                break;
            // A rejection takes cStat and motivo from the script and gets neither a protocol nor
            // an xml.
            case DesfechoMDFe::Tipo::Rejeita:
                e.situacao = QStringLiteral("REJEITADA");
                e.cStat = des.cStat;
                e.motivo = des.motivo;
                break;
            case DesfechoMDFe::Tipo::Denega:
                e.situacao = QStringLiteral("DENEGADA");
                e.cStat = QStringLiteral("301");
                e.motivo = QStringLiteral("Uso Denegado");
                break;
            case DesfechoMDFe::Tipo::Contingencia:
                e.situacao = QStringLiteral("REGISTRADA");
                e.cStat = QStringLiteral("999");
                e.motivo = QStringLiteral("MDF-e registrado em contingência");
                break;
            case DesfechoMDFe::Tipo::Excecao:
                break;
            }
            // Resending a key replaces its whole state, a cancellation included.
            documentos.insert(m.chave, e);
            // A manifest taken in contingency is answered key first.
            linhas << (des.tipo == DesfechoMDFe::Tipo::Contingencia
                           ? m.chave + d + QStringLiteral("999") + d + e.motivo
                           : lote.idLote + d + m.chave + d + e.cStat + d + e.motivo);
        }
        // One line per manifest, joined by CRLF; a batch without manifests answers an empty body.
        responde(linhas.join(QStringLiteral("\r\n")));
        return true;
    }
    if (operacao == "consulta" && metodo == "GET") {
        const QString filtro = CampoFormulario(q, QStringLiteral("Filtro"));
        // Only the chave=<key> form of the filter is read.
        const QString chave = filtro.startsWith(QLatin1String("chave=")) ? filtro.mid(6) : QString();
        if (!documentos.contains(chave)) {
            excecao(QLatin1String(kSemHandle), QStringLiteral("MDF-e não encontrado: ") + chave);
            return true;
        }
        const QString campos = CampoFormulario(q, QStringLiteral("Campos"));
        // "xml" answers the kept XML, which is empty for anything not authorized at envia; the
        // cancellation XML comes wrapped in CDATA, and the body is empty before a cancellation.
        if (campos == QLatin1String("xml")) {
            responde(documentos[chave].xml);
        } else if (campos == QLatin1String("xmlcancdestinatario")) {
            const QString x = documentos[chave].xmlCancelamento;
            responde(x.isEmpty() ? QString() : QStringLiteral("<![CDATA[") + x + QStringLiteral("]]>"));
        } else {
            responde(linhaConsulta(chave, campos.split(QLatin1Char(','))));
        }
        return true;
    }
    if ((operacao == "resolve" || operacao == "descarta") && metodo == "POST") {
        const QString chave = CampoFormulario(f, QStringLiteral("chaveNota"));
        if (!documentos.contains(chave)) {
            excecao(QLatin1String(kSemHandle), QStringLiteral("MDF-e não encontrado: ") + chave);
            return true;
        }
        // Discarding forgets the key entirely, so later routes answer not found and status counts
        // one document fewer.
        if (operacao == "descarta") {
            descartes << chave;
            documentos.remove(chave);
            responde(QStringLiteral("OK") + d + QStringLiteral("Descartado"));
            return true;
        }
        Estado& e = documentos[chave];
        // Only REGISTRADA or ENVIADA documents become authorized with a new protocol; others
        // answer OK and stay unchanged.
        if (e.situacao == QLatin1String("REGISTRADA") || e.situacao == QLatin1String("ENVIADA")) {
            e.situacao = QStringLiteral("AUTORIZADA");
            e.cStat = QStringLiteral("100");
            e.motivo = QStringLiteral("Autorizado o uso do MDF-e");
            e.protocolo = proximoProtocolo();
            e.dataAutorizacao = QStringLiteral("05/03/2024 11:00:00");
        }
        responde(QStringLiteral("OK") + d + QStringLiteral("Resolvido"));
        return true;
    }
    // Enviados counts the documents kept now, so discarded ones are left out.
    if (operacao == "status" && metodo == "GET") {
        responde(QStringLiteral("AMBIENTE=") + ambiente + QStringLiteral("|MODOATUAL=") + modo +
                 QStringLiteral("|NORMAL=OK  | Serviço em Operação|[Estatística]Enviados=%1").arg(documentos.size()));
        return true;
    }
    if (operacao == "modo" && metodo == "GET") {
        // Any non-empty GetConfig only reports the numbering setting and changes no mode.
        if (!CampoFormulario(q, QStringLiteral("GetConfig")).isEmpty()) {
            responde(QStringLiteral("NumeroAutomatico=") + (numeracaoAutomatica ? QStringLiteral("1") : QStringLiteral("0")));
            return true;
        }
        const QString novo = CampoFormulario(q, QStringLiteral("Modo"));
        // Only the exact text NORMAL selects Normal and any other value selects contingency, while
        // the reply echoes the raw value.
        modo = novo == QLatin1String("NORMAL") ? QStringLiteral("Normal") : QStringLiteral("Contingência");
        responde(QStringLiteral("OK") + d + QStringLiteral("Modo alterado para ") + novo);
        return true;
    }
    if ((operacao == "cancela" || operacao == "encerra" || operacao == "inccond") && metodo == "POST") {
        Evento ev;
        ev.tipo = QString::fromLatin1(operacao);
        ev.campos = comoHash(f);
        ev.chave = ev.campos.value(QStringLiteral("ChaveNota"));
        // A missing SequenciaEvento counts as 1, and a non-numeric one becomes 0.
        ev.sequencia = ev.campos.value(QStringLiteral("SequenciaEvento"), QStringLiteral("1")).toInt();
        if (!documentos.contains(ev.chave)) {
            excecao(QLatin1String(kSemHandle), QStringLiteral("MDF-e não encontrado: ") + ev.chave);
            return true;
        }
        // An encerra or inccond repeating the type, key and sequence of a kept event is refused.
        // Cancellations are never checked, and unknown keys were already refused above, so they
        // never reach the list.
        for (const Evento& anterior : std::as_const(eventos))
            if (anterior.tipo == ev.tipo && anterior.chave == ev.chave && anterior.sequencia == ev.sequencia &&
                ev.tipo != QLatin1String("cancela")) {
                excecao(QStringLiteral("EspdManMDFeEventoException"),
                        QStringLiteral("631 Rejeição: Duplicidade de evento"));
                return true;
            }
        // The event is kept before the cancellation refusal below, so a refused cancellation is
        // still listed.
        eventos << ev;
        Estado& e = documentos[ev.chave];
        if (ev.tipo == QLatin1String("cancela")) {
            if (!recusaCancelamento.isEmpty()) {
                // The refusal leaves the protocol field empty and the state unchanged, e.g.
                // ";<text>" with delimiter ";".
                responde(d + recusaCancelamento);
                return true;
            }
            e.situacao = QStringLiteral("CANCELADA");
            e.cStat = QStringLiteral("135");
            e.protocoloCancelamento = proximoProtocolo();
            e.dataCancelamento = QStringLiteral("06/03/2024 09:00:00");
            e.xmlCancelamento = QStringLiteral("<procCancMDFe><chMDFe>%1</chMDFe><nProt>%2</nProt></procCancMDFe>")
                                    .arg(ev.chave, e.protocoloCancelamento);
            responde(e.protocoloCancelamento + d + QStringLiteral("135") + d +
                     QStringLiteral("Evento registrado e vinculado ao MDF-e"));
        } else if (ev.tipo == QLatin1String("encerra")) {
            e.situacao = QStringLiteral("ENCERRADA");
            e.cStat = QStringLiteral("135");
            e.motivo = QStringLiteral("Encerramento de MDF-e homologado");
            e.protocoloEncerramento = proximoProtocolo();
            const QStringList data = ev.campos.value(QStringLiteral("DataEncerramento")).split(QLatin1Char('-'));
            // A DataEncerramento in yyyy-mm-dd is turned around, e.g. 2024-03-06 gives 06/03/2024
            // 12:00:00; any other form leaves the date empty.
            e.dataEncerramento =
                data.size() == 3 ? QStringLiteral("%1/%2/%3 12:00:00").arg(data[2], data[1], data[0]) : QString();
            responde(e.protocoloEncerramento + d + QStringLiteral("135") + d + e.motivo);
        } else {
            // Driver inclusion draws a protocol but changes no state.
            responde(proximoProtocolo() + d + QStringLiteral("135") + d + QStringLiteral("Inclusão de condutor registrada"));
        }
        return true;
    }
    if (operacao == "email" && metodo == "POST") {
        // The body is read with CamposLinhaUnica rather than as a form, and stored as a
        // name-to-value hash.
        emails << comoHash(CamposLinhaUnica(corpo));
        responde(QStringLiteral("OK,Email enviado"));
        return true;
    }
    if (operacao == "xml" && metodo == "GET") {
        const QString chave = CampoFormulario(q, QStringLiteral("ChaveNota"));
        if (!documentos.contains(chave)) {
            excecao(QLatin1String(kSemHandle), QStringLiteral("MDF-e não encontrado: ") + chave);
            return true;
        }
        responde(documentos[chave].xml);
        return true;
    }
    if (operacao == "imprime" && metodo == "GET") {
        const QString chave = CampoFormulario(q, QStringLiteral("ChaveNota"));
        if (!documentos.contains(chave)) {
            excecao(QLatin1String(kSemHandle), QStringLiteral("MDF-e não encontrado: ") + chave);
            return true;
        }
        // Answers a link text built from the key for any kept document, whatever its situation.
        responde(QStringLiteral("{base}/mdfe-pdf/") + chave + QStringLiteral(".pdf"));
        return true;
    }
    // Other operations and methods under the prefix go back to the caller unanswered.
    return false;
}

} // namespace brexa::fakes
