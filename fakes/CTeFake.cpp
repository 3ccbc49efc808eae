/*
 * A fake CT-e service that parses TX2 lots, keeps one state per CT-e key and answers the manager's
 * CT-e paths from a scripted outcome per key, or from a default outcome. carrega fills the default
 * outcome and the per-key outcomes from JSON. trata handles each request. A POST to envia parses
 * the lot with LeTX2CTe and then calls recebe, which turns each document's outcome into an Estado
 * stored under its key. The query, resolve, discard and XML paths read and change that map. The
 * status and mode paths read and set the shared mode text.
 */
#include "CTeFake.h"

#include <QJsonObject>

namespace brexa::fakes {

namespace {

// Builds one outcome from a JSON object. A missing or unknown "tipo" keeps the default Autoriza,
// because only the four listed words replace it. Missing text fields become empty and a missing
// "perde_handle" becomes false.
DesfechoCTe desfechoCTeDe(const QJsonObject& o) {
    DesfechoCTe d;
    const QString tipo = o.value(QLatin1String("tipo")).toString();
    if (tipo == QLatin1String("rejeita")) d.tipo = DesfechoCTe::Tipo::Rejeita;
    if (tipo == QLatin1String("denega")) d.tipo = DesfechoCTe::Tipo::Denega;
    if (tipo == QLatin1String("processando")) d.tipo = DesfechoCTe::Tipo::Processando;
    if (tipo == QLatin1String("excecao")) d.tipo = DesfechoCTe::Tipo::Excecao;
    d.cStat = o.value(QLatin1String("cstat")).toString();
    d.motivo = o.value(QLatin1String("motivo")).toString();
    d.classe = o.value(QLatin1String("classe")).toString();
    d.perdeHandle = o.value(QLatin1String("perde_handle")).toBool();
    d.paralisado = o.value(QLatin1String("paralisado")).toString();
    return d;
}

// Returns the text after the first line that starts with nome followed by '='. For example, lines
// {"serie_11=1", "nCT_12=42"} with nome "nCT_12" give "42". If no line matches, it returns an
// empty string.
QString valorLinhaCTe(const QStringList& linhas, const QString& nome) {
    for (const QString& l : linhas)
        if (l.startsWith(nome + QLatin1Char('='))) return l.mid(nome.size() + 1);
    return {};
}

} // namespace

// Lines are split on CRLF only, so lone LF separators stay inside a line. Header keys count only
// before the first "incluirCTe". Every line from an "incluirCTe" onward, that marker included,
// goes to the current document until the next marker.
LoteCTe LeTX2CTe(const QString& texto) {
    LoteCTe lote;
    lote.linhas = texto.split(QStringLiteral("\r\n"));
    DocumentoTX2* atual = nullptr;
    for (const QString& l : lote.linhas) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        const QString nome = igual < 0 ? l : l.left(igual);
        const QString valor = igual < 0 ? QString() : l.mid(igual + 1);
        if (!atual && nome == QLatin1String("idLote")) lote.numeroLote = valor;
        if (!atual && nome == QLatin1String("versao")) lote.versao = valor;
        if (l == QLatin1String("incluirCTe")) {
            lote.documentos.append(DocumentoTX2{});
            // The pointer stays valid because nothing else is appended to the list before the next
            // marker resets it.
            atual = &lote.documentos.last();
        }
        if (!atual) continue;
        atual->linhas << l;
        // Only the first id_3 of a document sets its key, with the first three characters dropped.
        // For example, "id_3=CTeABC" gives the key "ABC".
        if (nome == QLatin1String("id_3") && atual->chave.isEmpty()) atual->chave = valor.mid(3);
    }
    return lote;
}

// Missing delimiter and mode keep their current values, but a missing "numeracao_automatica"
// resets it to false. Per-key outcomes are added to the ones already loaded, and a repeated key
// replaces the earlier one.
void CTeFake::carrega(const QJsonObject& o) {
    delimitador = o.value(QLatin1String("delimitador")).toString(delimitador);
    modo = o.value(QLatin1String("modo")).toString(modo);
    numeracaoAutomatica = o.value(QLatin1String("numeracao_automatica")).toBool();
    if (o.contains(QLatin1String("padrao"))) padrao = desfechoCTeDe(o.value(QLatin1String("padrao")).toObject());
    const QJsonObject docs = o.value(QLatin1String("documentos")).toObject();
    for (auto it = docs.begin(); it != docs.end(); ++it)
        porChave.insert(it.key(), desfechoCTeDe(it.value().toObject()));
}

// A key with no scripted outcome uses the default. An Excecao outcome still stores an Estado, with
// empty status fields. Any earlier state under the same key is overwritten.
void CTeFake::recebe(const DocumentoTX2& d, const QString& lote) {
    const DesfechoCTe desfecho = porChave.value(d.chave, padrao);
    Estado e;
    e.lote = lote;
    e.numero = valorLinhaCTe(d.linhas, QStringLiteral("nCT_12"));
    e.serie = valorLinhaCTe(d.linhas, QStringLiteral("serie_11"));
    e.handle = !desfecho.perdeHandle;
    switch (desfecho.tipo) {
    case DesfechoCTe::Tipo::Autoriza:
        e.situacao = QStringLiteral("AUTORIZADA");
        e.cStat = QStringLiteral("100");
        e.motivo = QStringLiteral("Autorizado o uso do CT-e");
        // The counter is raised before use, so the first authorisation gets suffix "00001" and the
        // second gets "00002".
        e.protocolo = QStringLiteral("1352400000%1").arg(++m_protocolo, 5, 10, QLatin1Char('0'));
        // The minute is the counter modulo 60, so the 61st authorisation shows minute "01" again.
        e.dataAutorizacao = QStringLiteral("05/03/2024 11:%1:00").arg(m_protocolo % 60, 2, 10, QLatin1Char('0'));
        e.xml = QStringLiteral("<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe%1\"/></CTe><protCTe><infProt>"
                               "<chCTe>%1</chCTe><nProt>%2</nProt></infProt></protCTe></cteProc>")
                    .arg(d.chave, e.protocolo);
        break;
    case DesfechoCTe::Tipo::Rejeita:
        e.situacao = QStringLiteral("REJEITADA");
        e.cStat = desfecho.cStat;
        e.motivo = desfecho.motivo;
        break;
    case DesfechoCTe::Tipo::Denega:
        e.situacao = QStringLiteral("DENEGADA");
        e.cStat = QStringLiteral("301");
        e.motivo = QStringLiteral("Uso Denegado: Irregularidade fiscal do emitente");
        e.protocolo = QStringLiteral("135249999900002");
        break;
    case DesfechoCTe::Tipo::Processando:
        e.situacao = QStringLiteral("ENVIADA");
        e.cStat = QStringLiteral("105");
        e.motivo = QStringLiteral("Lote em processamento");
        break;
    case DesfechoCTe::Tipo::Excecao:
        break;
    }
    documentos.insert(d.chave, e);
}

void CTeFake::cancela(const QString& chave) {
    // operator[] creates an empty state when the key is unknown, so cancelling a key never
    // received still leaves an entry with cancellation data.
    Estado& e = documentos[chave];
    e.situacao = QStringLiteral("CANCELADA");
    e.cStat = QStringLiteral("135");
    e.motivo = QStringLiteral("Evento registrado e vinculado a CT-e");
    // A protocol already set by authorisation or denial is kept, and only an empty one gets the
    // fixed value.
    e.protocolo = e.protocolo.isEmpty() ? QStringLiteral("135240000099999") : e.protocolo;
    e.protocoloCancelamento = QStringLiteral("135240000077777");
    e.dataCancelamento = QStringLiteral("06/03/2024 09:15:30");
    e.xmlCancelamento = QStringLiteral("<procEventoCTe versao=\"3.00\"><eventoCTe><infEvento><chCTe>%1</chCTe>"
                                       "<tpEvento>110111</tpEvento></infEvento></eventoCTe></procEventoCTe>")
                            .arg(chave);
}

// An unknown key yields a default-constructed state, so each field comes back empty rather than
// the line being dropped. The three cancellation fields are matched trimmed and
// case-insensitively. Every other field, untrimmed, goes to NFeFake::CampoConsulta. The values are
// joined with the configured delimiter.
QString CTeFake::linhaConsulta(const QString& chave, const QStringList& campos) const {
    const Estado e = documentos.value(chave);
    QStringList valores;
    for (const QString& c : campos) {
        const QString n = c.trimmed().toLower();
        if (n == QLatin1String("dtcancelamento"))
            valores << e.dataCancelamento;
        else if (n == QLatin1String("nprotcanc"))
            valores << e.protocoloCancelamento;
        else if (n == QLatin1String("xmlctecancelamento"))
            valores << e.xmlCancelamento;
        else
            valores << NFeFake::CampoConsulta(e, chave, c);
    }
    return valores.join(delimitador);
}

// Returns false for paths outside the CT-e prefix and for unknown operation and method pairs, so
// the caller can answer those another way.
bool CTeFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                    const QByteArray& corpo, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/cte/";
    if (!caminho.startsWith(prefixo)) return false;
    const QByteArray operacao = caminho.mid(prefixo.size());
    const auto q = CamposFormulario(consulta);
    const auto f = CamposFormulario(corpo);
    const QString d = delimitador;
    // Builds the error reply "EXCEPTION", class and message joined by the delimiter. For example,
    // with "|" the reply is "EXCEPTION|cls|msg".
    auto excecao = [&](const QString& classe, const QString& msg) {
        *resposta = (QStringLiteral("EXCEPTION") + d + classe + d + msg).toUtf8();
    };
    if (operacao == "envia" && metodo == "POST") {
        const LoteCTe lote = LeTX2CTe(CampoFormulario(f, QStringLiteral("arquivo")));
        // The lot is recorded before the exception check, so a refused lot still counts in the
        // status lot total.
        lotes << lote;
        // Every document is checked before any is stored. One key scripted as Excecao refuses the
        // whole lot and leaves all its documents unrecorded.
        for (const DocumentoTX2& doc : lote.documentos) {
            const DesfechoCTe desfecho = porChave.value(doc.chave, padrao);
            if (desfecho.tipo == DesfechoCTe::Tipo::Excecao) {
                excecao(desfecho.classe, desfecho.motivo);
                return true;
            }
        }
        for (const DocumentoTX2& doc : lote.documentos)
            recebe(doc, lote.numeroLote);
        *resposta = (QStringLiteral("Lote") + d + lote.numeroLote + d + QStringLiteral("recebido")).toUtf8();
        return true;
    }
    if (operacao == "consulta" && metodo == "GET") {
        const QStringList campos = CampoFormulario(q, QStringLiteral("Campos")).split(QLatin1Char(','));
        const QString filtro = CampoFormulario(q, QStringLiteral("Filtro"));
        QStringList linhas;
        if (filtro.startsWith(QLatin1String("lote="))) {
            // A lot without number is known to the service by no number.
            const QString lote = filtro.mid(5);
            for (auto it = documentos.cbegin(); it != documentos.cend(); ++it)
                if (!lote.isEmpty() && it->lote == lote) linhas << linhaConsulta(it.key(), campos);
            // Sorting makes the line order independent of the hash map's iteration order.
            linhas.sort();
        } else if (filtro.startsWith(QLatin1String("chave="))) {
            const QString chave = filtro.mid(6);
            if (documentos.contains(chave)) linhas << linhaConsulta(chave, campos);
        }
        *resposta = linhas.join(QStringLiteral("\r\n")).toUtf8();
        return true;
    }
    // Both operations read the key from the form body field chaveNota.
    if ((operacao == "resolve" || operacao == "descarta") && metodo == "POST") {
        const QString chave = CampoFormulario(f, QStringLiteral("chaveNota"));
        auto it = documentos.find(chave);
        if (operacao == "descarta") {
            if (it == documentos.end()) {
                excecao(QStringLiteral("EspdManCTeException"), QStringLiteral("CT-e %1 não foi encontrado").arg(chave));
                return true;
            }
            // Discarded keys are recorded and their state removed, so later queries by key return
            // nothing.
            descartados << chave;
            documentos.erase(it);
            *resposta = "OK";
            return true;
        }
        const DesfechoCTe desfecho = porChave.value(chave, padrao);
        // A paused service answer comes before the handle check, so it is returned even for
        // unknown keys. "108" gets the "Momentaneamente" ending and any other non-empty code gets
        // "sem Previsao".
        if (!desfecho.paralisado.isEmpty()) {
            *resposta = (desfecho.paralisado + d + QStringLiteral("Rejeicao: Servico Paralisado ") +
                         (desfecho.paralisado == QLatin1String("108") ? QStringLiteral("Momentaneamente")
                                                                      : QStringLiteral("sem Previsao")))
                            .toUtf8();
            return true;
        }
        if (it == documentos.end() || !it->handle) {
            excecao(QStringLiteral("EspdManCTeHandleNotFoundException"),
                    QStringLiteral("Handle do CT-e %1 não encontrado").arg(chave));
            return true;
        }
        // Only keys that get past the paused-service and handle checks are recorded as resolved.
        resolvidos << chave;
        // Only a document still processing changes. It is rebuilt with just its number and series
        // lines, so recebe can read them back. It is then received again under a default outcome,
        // which is Autoriza, and the scripted outcome is put back afterwards.
        if (it->situacao == QLatin1String("ENVIADA")) {
            DocumentoTX2 doc;
            doc.chave = chave;
            doc.linhas << QStringLiteral("nCT_12=") + it->numero << QStringLiteral("serie_11=") + it->serie;
            const QString lote = it->lote;
            const DesfechoCTe antigo = porChave.value(chave, padrao);
            porChave.insert(chave, DesfechoCTe{});
            recebe(doc, lote);
            // Puts the saved outcome back under the key. When the key had none, this stores a copy
            // of the default.
            porChave.insert(chave, antigo);
        }
        *resposta = (QStringLiteral("OK") + d + QStringLiteral("Resolvido")).toUtf8();
        return true;
    }
    if (operacao == "xml" && metodo == "GET") {
        const QString chave = CampoFormulario(q, QStringLiteral("ChaveNota"));
        const Estado e = documentos.value(chave);
        // Only authorised documents carry XML, so rejected, denied, processing or unknown keys get
        // the exception.
        if (e.xml.isEmpty())
            excecao(QStringLiteral("EspdManCTeException"), QStringLiteral("XML do CT-e %1 não encontrado").arg(chave));
        else
            *resposta = e.xml.toUtf8();
        return true;
    }
    if (operacao == "status" && metodo == "GET") {
        *resposta = NFeFake::TextoStatus(ambiente, QString(modo).remove(QLatin1Char('-')), lotes.size()).toUtf8();
        return true;
    }
    if (operacao == "modo" && metodo == "GET") {
        // A non-empty GetConfig value gets the numbering and mode reply. Otherwise any parameter
        // named getconfig in any letter case, even with an empty value, gets the operation-mode
        // and environment reply.
        if (!CampoFormulario(q, QStringLiteral("GetConfig")).isEmpty()) {
            *resposta = (QStringLiteral("NumeroAutomatico=") + (numeracaoAutomatica ? "1" : "0") +
                         QStringLiteral("\r\nModo=") + modo)
                            .toUtf8();
            return true;
        }
        for (const auto& [nome, valor] : q)
            if (nome.compare(QLatin1String("getconfig"), Qt::CaseInsensitive) == 0) {
                *resposta = (QStringLiteral("ModoOperacao=") + QString(modo).remove(QLatin1Char('-')) +
                             QStringLiteral("\r\nAmbiente=2"))
                                .toUtf8();
                return true;
            }
        const QString novo = CampoFormulario(q, QStringLiteral("Modo"));
        if (novo.isEmpty()) {
            *resposta = modo.toUtf8();
            return true;
        }
        // Each requested mode is recorded in order before it becomes current. A request without
        // Modo only echoes the current mode.
        modosPedidos << novo;
        modo = novo;
        *resposta = (QStringLiteral("OK") + d + QStringLiteral("Modo alterado para ") + novo).toUtf8();
        return true;
    }
    return false;
}

} // namespace brexa::fakes
