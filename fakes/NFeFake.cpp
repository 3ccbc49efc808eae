/*
 * Implements the NF-e half of the fake manager. trata routes a request by the path after
 * /ManagerAPIWeb/nfe/ and by the method, and it decodes the query and the form body with
 * CamposFormulario. A POST to envia takes the lot's TX2 text apart with LeTX2 and first checks
 * every document for a scripted exception; only then does recebe turn each document's scripted
 * desfecho into an Estado, kept in documentos by key. Later consulta, resolve, descarta and xml
 * requests read or change that map, while status and modo report the lot count and read or set the
 * mode. carrega fills padrao and porChave, which recebe and trata consult on each request.
 */
#include "NFeFake.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace brexa::fakes {

namespace {

// "+" becomes a blank before the percent decoding, so an encoded "%2B" still comes out as a
// literal plus: "a+b%2Bc" gives "a b+c".
QString decodifica(QByteArray valor) {
    valor.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(valor));
}

// A missing or unknown "tipo" leaves Autoriza. Missing text fields read as empty, and a missing
// perde_handle reads as false.
DesfechoNFe desfechoDe(const QJsonObject& o) {
    DesfechoNFe d;
    const QString tipo = o.value(QLatin1String("tipo")).toString();
    if (tipo == QLatin1String("rejeita")) d.tipo = DesfechoNFe::Tipo::Rejeita;
    if (tipo == QLatin1String("denega")) d.tipo = DesfechoNFe::Tipo::Denega;
    if (tipo == QLatin1String("processando")) d.tipo = DesfechoNFe::Tipo::Processando;
    if (tipo == QLatin1String("epec124")) d.tipo = DesfechoNFe::Tipo::Epec124;
    if (tipo == QLatin1String("fsda999")) d.tipo = DesfechoNFe::Tipo::Fsda999;
    if (tipo == QLatin1String("excecao")) d.tipo = DesfechoNFe::Tipo::Excecao;
    d.cStat = o.value(QLatin1String("cstat")).toString();
    d.motivo = o.value(QLatin1String("motivo")).toString();
    d.classe = o.value(QLatin1String("classe")).toString();
    d.perdeHandle = o.value(QLatin1String("perde_handle")).toBool();
    return d;
}

// The first line that starts with exactly "nome=" wins, and the match is case-sensitive; with no
// such line the result is empty.
QString valorLinha(const QStringList& linhas, const QString& nome) {
    for (const QString& l : linhas)
        if (l.startsWith(nome + QLatin1Char('='))) return l.mid(nome.size() + 1);
    return {};
}

} // namespace

// Each pair is split at its first "=", so "a=b=c" gives name "a" and value "b=c". Decoding comes
// after the split, so an encoded "%26" or "%3D" stays inside its value. "a&&b" yields an empty
// middle pair.
QList<QPair<QString, QString>> CamposFormulario(const QByteArray& texto) {
    QList<QPair<QString, QString>> campos;
    if (texto.isEmpty()) return campos;
    for (const QByteArray& par : texto.split('&')) {
        const qsizetype igual = par.indexOf('=');
        if (igual < 0)
            campos.append({decodifica(par), QString()});
        else
            campos.append({decodifica(par.left(igual)), decodifica(par.mid(igual + 1))});
    }
    return campos;
}

// Names are matched without regard to case, and the first match wins. An absent field and an empty
// one both give "".
QString CampoFormulario(const QList<QPair<QString, QString>>& campos, const QString& nome) {
    for (const auto& [n, v] : campos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

// Decoding comes before the split, so a CR LF sent as "%0D%0A" separates lines, and "&" has no
// meaning here.
QList<QPair<QString, QString>> CamposLinhaUnica(const QByteArray& corpo) {
    QList<QPair<QString, QString>> campos;
    if (corpo.isEmpty()) return campos;
    for (const QString& linha : decodifica(corpo).split(QStringLiteral("\r\n"))) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            campos.append({linha, QString()});
        else
            campos.append({linha.left(igual), linha.mid(igual + 1)});
    }
    return campos;
}

// atual is null outside a document. Each INCLUIR appends one and takes the pointer to the new last
// element again. NumLote and ignorarmodo are read on any line, inside a document or not. The
// INCLUIR and SALVAR lines themselves land in the document's lines.
LoteTX2 LeTX2(const QString& texto) {
    LoteTX2 lote;
    lote.linhas = texto.split(QStringLiteral("\r\n"));
    DocumentoTX2* atual = nullptr;
    for (const QString& l : lote.linhas) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        const QString nome = igual < 0 ? l : l.left(igual);
        const QString valor = igual < 0 ? QString() : l.mid(igual + 1);
        if (nome == QLatin1String("NumLote")) lote.numeroLote = valor;
        if (nome == QLatin1String("ignorarmodo")) lote.ignorarModo = valor == QLatin1String("true");
        if (l == QLatin1String("INCLUIR")) {
            lote.documentos.append(DocumentoTX2{});
            atual = &lote.documentos.last();
        }
        if (!atual) continue;
        atual->linhas << l;
        // "NFe", "NFCE" or "NFE" before the key.
        if (nome.compare(QLatin1String("ID_A03"), Qt::CaseInsensitive) == 0)
            atual->chave = valor.mid(valor.startsWith(QLatin1String("NFCE"), Qt::CaseInsensitive) ? 4 : 3);
        if (l == QLatin1String("SALVAR")) atual = nullptr;
    }
    return lote;
}

// A missing delimitador or modo keeps the current value, but a missing numeracao_automatica
// becomes false. porChave is only added to, so loading twice merges the scripts.
void NFeFake::carrega(const QJsonObject& o) {
    delimitador = o.value(QLatin1String("delimitador")).toString(delimitador);
    modo = o.value(QLatin1String("modo")).toString(modo);
    numeracaoAutomatica = o.value(QLatin1String("numeracao_automatica")).toBool();
    if (o.contains(QLatin1String("padrao"))) padrao = desfechoDe(o.value(QLatin1String("padrao")).toObject());
    const QJsonObject docs = o.value(QLatin1String("documentos")).toObject();
    for (auto it = docs.begin(); it != docs.end(); ++it)
        porChave.insert(it.key(), desfechoDe(it.value().toObject()));
}

// A key without its own script uses padrao. Storing replaces any earlier state for the same key. A
// lost handle makes a later resolve of this key fail.
void NFeFake::recebe(const DocumentoTX2& d, const QString& lote, bool ignorarModo) {
    const DesfechoNFe desfecho = porChave.value(d.chave, padrao);
    Estado e;
    e.lote = lote;
    e.numero = valorLinha(d.linhas, QStringLiteral("nNF_B08"));
    e.serie = valorLinha(d.linhas, QStringLiteral("serie_B07"));
    e.handle = !desfecho.perdeHandle;
    auto autoriza = [&] {
        e.situacao = QStringLiteral("AUTORIZADA");
        e.cStat = QStringLiteral("100");
        e.motivo = QStringLiteral("Autorizado o uso da NF-e");
        // One counter serves every authorisation, padded to five digits: the third gives
        // "135240000000003".
        e.protocolo = QStringLiteral("1352400000%1").arg(++m_protocolo, 5, 10, QLatin1Char('0'));
        // The minute is the counter modulo 60, so the 61st authorisation repeats the first one's
        // minute, 01.
        e.dataAutorizacao =
            QStringLiteral("05/03/2024 10:%1:00").arg(m_protocolo % 60, 2, 10, QLatin1Char('0'));
        e.xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe><protNFe><infProt>"
                               "<chNFe>%1</chNFe><nProt>%2</nProt></infProt></protNFe></nfeProc>")
                    .arg(d.chave, e.protocolo);
    };
    switch (desfecho.tipo) {
    case DesfechoNFe::Tipo::Autoriza:
        autoriza();
        break;
    case DesfechoNFe::Tipo::Rejeita:
        e.situacao = QStringLiteral("REJEITADA");
        e.cStat = desfecho.cStat;
        e.motivo = desfecho.motivo;
        break;
    case DesfechoNFe::Tipo::Denega:
        e.situacao = QStringLiteral("DENEGADA");
        e.cStat = QStringLiteral("302");
        e.motivo = QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatario");
        e.protocolo = QStringLiteral("135249999900001");
        break;
    case DesfechoNFe::Tipo::Processando:
        e.situacao = QStringLiteral("ENVIADA");
        e.cStat = QStringLiteral("105");
        e.motivo = QStringLiteral("Lote em processamento");
        break;
    case DesfechoNFe::Tipo::Epec124:
        // When the lot asks to ignore the mode, as resolve always does, an EPEC document is
        // authorised instead.
        if (ignorarModo) {
            autoriza();
            break;
        }
        e.situacao = QStringLiteral("RECEBIDA");
        e.cStat = QStringLiteral("124");
        e.motivo = QStringLiteral("Evento EPEC recebido pelo Sistema de Contingencia Eletronica");
        break;
    case DesfechoNFe::Tipo::Fsda999:
        e.situacao = QStringLiteral("REGISTRADA");
        e.cStat = QStringLiteral("999");
        e.motivo = QStringLiteral("NF-e registrada em contingencia FS-DA");
        break;
    case DesfechoNFe::Tipo::Excecao:
        break;
    }
    documentos.insert(d.chave, e);
}

// The name is trimmed and lower-cased, so " cStat " matches. A field the fake does not keep still
// gives "", which keeps the column positions.
QString NFeFake::CampoConsulta(const Estado& e, const QString& chave, const QString& campo) {
    const QString n = campo.trimmed().toLower();
    if (n == QLatin1String("nprotenvio")) return e.protocolo;
    if (n == QLatin1String("chave")) return chave;
    if (n == QLatin1String("cstat")) return e.cStat;
    if (n == QLatin1String("xmotivo") || n == QLatin1String("motivo")) return e.motivo;
    if (n == QLatin1String("situacao")) return e.situacao;
    if (n == QLatin1String("envemail")) return QStringLiteral("0");
    if (n == QLatin1String("dtautorizacao")) return e.dataAutorizacao;
    if (n == QLatin1String("nnf") || n == QLatin1String("nct") || n == QLatin1String("numero")) return e.numero;
    if (n == QLatin1String("serie")) return e.serie;
    // The XML on one line, wrapped as the service stores it.
    if (n == QLatin1String("xmldestinatario") || n == QLatin1String("xmlcteautorizado"))
        return e.xml.isEmpty() ? QString() : QStringLiteral("<![CDATA[") + e.xml + QStringLiteral("]]>");
    return {};
}

// The separators are a fixed "|" and CR LF, whatever delimitador is. enviados is the number of
// lots received.
QString NFeFake::TextoStatus(const QString& ambiente, const QString& modo, qsizetype enviados) {
    return QStringLiteral("AMBIENTE=") + ambiente + QStringLiteral("|MODOATUAL=") + modo +
           QStringLiteral("|SCAN=107|Serviço SVC em Operação") + QStringLiteral("|NORMAL=107|Serviço em Operação") +
           QStringLiteral("\r\n[Estatística]\r\nEnviadas=%1").arg(enviados);
}

// An unknown key reads as an empty Estado: every column is empty except a requested chave.
QString NFeFake::linhaConsulta(const QString& chave, const QStringList& campos) const {
    const Estado e = documentos.value(chave);
    QStringList valores;
    for (const QString& c : campos)
        valores << CampoConsulta(e, chave, c);
    return valores.join(delimitador);
}

bool NFeFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                    const QByteArray& corpo, QByteArray* resposta) {
    // The operation is the whole rest of the path, so "/ManagerAPIWeb/nfe/envia/x" matches
    // nothing, and the request falls to the final false.
    static const QByteArray prefixo = "/ManagerAPIWeb/nfe/";
    if (!caminho.startsWith(prefixo)) return false;
    const QByteArray operacao = caminho.mid(prefixo.size());
    const auto q = CamposFormulario(consulta);
    const auto f = CamposFormulario(corpo);
    const QString d = delimitador;
    auto excecao = [&](const QString& classe, const QString& msg) {
        *resposta = (QStringLiteral("EXCEPTION") + d + classe + d + msg).toUtf8();
    };
    // The lot joins lotes before the exception check, so status counts it even when the answer is
    // an exception. One Excecao document aborts the whole lot: no document is recorded, and the
    // answer carries the class and message of the first such document.
    if (operacao == "envia" && metodo == "POST") {
        const LoteTX2 lote = LeTX2(CampoFormulario(f, QStringLiteral("arquivo")));
        lotes << lote;
        for (const DocumentoTX2& doc : lote.documentos) {
            const DesfechoNFe desfecho = porChave.value(doc.chave, padrao);
            if (desfecho.tipo == DesfechoNFe::Tipo::Excecao) {
                excecao(desfecho.classe, desfecho.motivo);
                return true;
            }
        }
        for (const DocumentoTX2& doc : lote.documentos)
            recebe(doc, lote.numeroLote, lote.ignorarModo);
        *resposta = (QStringLiteral("Lote") + d + lote.numeroLote + d + QStringLiteral("recebido")).toUtf8();
        return true;
    }
    if (operacao == "consulta" && metodo == "GET") {
        // Without Campos, the split yields one empty field, so each matching document answers an
        // empty line.
        const QStringList campos = CampoFormulario(q, QStringLiteral("Campos")).split(QLatin1Char(','));
        const QString filtro = CampoFormulario(q, QStringLiteral("Filtro"));
        QStringList linhas;
        // Lines for a lot are sorted as text because QHash iteration has no fixed order. A filter
        // that is neither lot nor key answers an empty body.
        if (filtro.startsWith(QLatin1String("lote="))) {
            const QString lote = filtro.mid(5);
            for (auto it = documentos.cbegin(); it != documentos.cend(); ++it)
                if (it->lote == lote) linhas << linhaConsulta(it.key(), campos);
            linhas.sort();
        } else if (filtro.startsWith(QLatin1String("chave="))) {
            const QString chave = filtro.mid(6);
            if (documentos.contains(chave)) linhas << linhaConsulta(chave, campos);
        }
        *resposta = linhas.join(QStringLiteral("\r\n")).toUtf8();
        return true;
    }
    // Both operations fail for an unknown key, but only resolve needs the handle; descarta still
    // erases a document whose handle is lost.
    if ((operacao == "resolve" || operacao == "descarta") && metodo == "POST") {
        const QString chave = CampoFormulario(f, QStringLiteral("chaveNota"));
        auto it = documentos.find(chave);
        if (it == documentos.end() || (operacao == "resolve" && !it->handle)) {
            excecao(QStringLiteral("EspdManNFeHandleNotFoundException"),
                    QStringLiteral("Handle da NF-e %1 não encontrado").arg(chave));
            return true;
        }
        if (operacao == "descarta") {
            documentos.erase(it);
            *resposta = "OK";
            return true;
        }
        // Only unfinished states, such as ENVIADA, RECEBIDA, REGISTRADA or the empty one, are
        // redone. Final ones are left as they are and still answered OK.
        if (it->situacao != QLatin1String("AUTORIZADA") && it->situacao != QLatin1String("REJEITADA") &&
            it->situacao != QLatin1String("DENEGADA")) {
            DocumentoTX2 doc;
            doc.chave = chave;
            doc.linhas << QStringLiteral("nNF_B08=") + it->numero << QStringLiteral("serie_B07=") + it->serie;
            const QString lote = it->lote;
            // The key is scripted as a plain Autoriza just for this call, so recebe authorises it
            // and sets the handle back to true. The old script is then restored, so a later send
            // of the same key still follows it.
            DesfechoNFe antigo = porChave.value(chave, padrao);
            porChave.insert(chave, DesfechoNFe{});
            recebe(doc, lote, true);
            porChave.insert(chave, antigo);
        }
        *resposta = (QStringLiteral("OK") + d + QStringLiteral("Resolvido")).toUtf8();
        return true;
    }
    if (operacao == "xml" && metodo == "GET") {
        // The document must exist and hold XML, which only an authorisation writes; otherwise the
        // answer is an exception.
        const QString chave = CampoFormulario(q, QStringLiteral("ChaveNota"));
        const Estado e = documentos.value(chave);
        if (e.xml.isEmpty())
            excecao(QStringLiteral("EspdManNFeException"),
                    QStringLiteral("XML da NF-e %1 não encontrado").arg(chave));
        else
            *resposta = e.xml.toUtf8();
        return true;
    }
    if (operacao == "status" && metodo == "GET") {
        *resposta = TextoStatus(ambiente, modo, lotes.size()).toUtf8();
        return true;
    }
    if (operacao == "modo" && metodo == "GET") {
        // Any non-empty GetConfig wins over Modo. Without either, the current mode is only read.
        if (!CampoFormulario(q, QStringLiteral("GetConfig")).isEmpty()) {
            *resposta = (QStringLiteral("NumeroAutomatico=") + (numeracaoAutomatica ? "1" : "0") +
                         QStringLiteral("\r\nModo=") + modo)
                            .toUtf8();
            return true;
        }
        const QString novo = CampoFormulario(q, QStringLiteral("Modo"));
        if (novo.isEmpty()) {
            *resposta = modo.toUtf8();
            return true;
        }
        // Any text is accepted as a mode, and each change is recorded in order.
        modosPedidos << novo;
        modo = novo;
        *resposta = (QStringLiteral("OK") + d + QStringLiteral("Modo alterado para ") + novo).toUtf8();
        return true;
    }
    // A known operation asked with the wrong method also ends here.
    return false;
}

} // namespace brexa::fakes
