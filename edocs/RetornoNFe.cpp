/*
 * Reads the document manager's answers for NF-e, CT-e, NFS-e and MDF-e and turns them into
 * situation letters, actions and log lines. InterpretaRetornoNFe splits one answer into a
 * TRetornoManager, LetraSituacao maps its situation word to a letter, ProcessaRetornoManager
 * overrides that when a contingency send succeeded, and PlanoRetornoNFe and ExibeRetornoNFe then
 * pick the action and the coloured log line from the letter. The remaining functions cover the
 * service status answer, the emission-mode list and its codes, the checks on a selection before
 * send, resolve, print or export, and the select-all helpers.
 */
#include "RetornoNFe.h"

#include "ErroEdoc.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace brexa::edocs {

namespace {

// Translates under the same context the QT_TRANSLATE_NOOP markers name, so the extracted strings
// and the runtime lookup match.
QString trRet(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::RetornoNFe", texto);
}

// "Clean" of the status labels: every "|" and ";" a blank, trimmed.
QString limpaRotulo(QString texto) {
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    texto.replace(QLatin1Char(';'), QLatin1Char(' '));
    return texto.trimmed();
}

// The text after a marker (plus `pular` characters); raises when the marker is absent.
QString aposMarcador(const QString& texto, const QString& marcador, int pular = 0) {
    // The search starts at the text's beginning. ValidaStatus passes only what follows the
    // previous marker, so the markers must come in order.
    const qsizetype i = texto.indexOf(marcador);
    if (i < 0)
        throw ErroEdoc(trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                               "Resposta de status do Manager eDoc sem o marcador \"%1\"."))
                           .arg(marcador));
    return texto.mid(i + marcador.size() + pular);
}

QString antesDe(const QString& texto, const QString& marcador) {
    const qsizetype i = texto.indexOf(marcador);
    // A missing end marker keeps the whole text, which is why "[Estatística]" is optional in the
    // status answer.
    return i < 0 ? texto : texto.left(i);
}

} // namespace

QString TextoErro(const std::exception& e) {
    // Known error types give their stored QString, which avoids converting what() back from
    // std::string.
    if (const auto* c = dynamic_cast<const ErroEdoc*>(&e)) return c->mensagem();
    if (const auto* c = dynamic_cast<const ErroManagerEdoc*>(&e)) return c->mensagem();
    return QString::fromUtf8(e.what());
}

QString LetraSituacao(const QString& situacao, const QString& descricaoRetorno, bool epec) {
    const QString s = situacao.toUpper();
    const QString motivo = descricaoRetorno.toUpper();
    // An unrecognised situation passes through unchanged, in its original letter case.
    QString letra = situacao;
    if (s == QLatin1String("ENCERRADA"))
        letra = QStringLiteral("E");
    else if (s == QLatin1String("AUTORIZADA"))
        letra = QStringLiteral("A");
    else if (s == QLatin1String("CANCELADA"))
        letra = QStringLiteral("C");
    else if (s == QLatin1String("DENEGADA"))
        letra = QStringLiteral("G");
    else if (s == QLatin1String("REJEITADA"))
        letra = (motivo.contains(QLatin1String("AUTORIZADO")) || epec) ? QStringLiteral("P")
                                                                       : QStringLiteral("D");
    else if (s == QLatin1String("INUTILIZADA"))
        letra = QStringLiteral("D");
    // Checked after the mapping, so these reasons win over every situation. For example
    // "AUTORIZADA" with a reason holding "DUPLICIDADE" ends as "P", not "A".
    if (motivo.contains(QLatin1String("INDEVIDO")) ||
        motivo.contains(QLatin1String("EXISTE CT-E JA AUTORIZADO")) ||
        motivo.contains(QLatin1String("LOTE EM PROCESSAMENTO")) ||
        motivo.contains(QLatin1String("DUPLICIDADE")))
        letra = QStringLiteral("P");
    return letra;
}

QString RecortaXMLProcessado(const QString& resto, AbaDocumento aba) {
    // The first 9 characters are always dropped before the closing tag is searched for. Without
    // the tag nothing is kept.
    const QString xml = resto.mid(9);
    const QString tag =
        aba == AbaDocumento::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
    const qsizetype fim = xml.indexOf(tag);
    if (fim < 0) return {};
    return xml.left(fim + tag.size());
}

TRetornoManager InterpretaRetornoNFe(const QString& retorno, double id, const QString& delimitador,
                                     AbaDocumento aba,
                                     const std::function<QString(const QString&)>& descricaoSituacao) {
    TRetornoManager r;
    r.id_documento = id;
    // Fewer than four delimiters means the first five fields are missing. Later fields may still
    // be absent: proximo then returns "" for them.
    if (delimitador.isEmpty() || retorno.count(delimitador) < 4)
        throw ErroEdoc(
            trRet(QT_TRANSLATE_NOOP(
                "brexa::edocs::RetornoNFe",
                "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ")) +
            QLatin1Char('\r') +
            trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "A resposta não traz os campos esperados.")));
    LeitorRetorno leitor(retorno, delimitador);
    r.protocolo = leitor.proximo();
    // The key is parsed before the EPEC test because that test reads its model and emission-type
    // parts.
    r.defineChaveAcesso(leitor.proximo());
    r.EPEC = r.modeloDocumento == QLatin1String("55") &&
             (retorno.contains(QLatin1String(" EPEC ")) || r.formaEmissao == QLatin1String("4"));
    r.codigoRetorno = leitor.proximo();
    r.descricaoRetorno = leitor.proximo();
    r.situacao = leitor.proximo();
    r.eMailEnviado = leitor.proximo();
    r.destinatariosEmail = leitor.proximo();
    r.dataCancelamento = leitor.proximo();
    r.dataAutorizacao = leitor.proximo();
    r.numero_documento = leitor.proximo();
    r.serie_documento = leitor.proximo();
    r.protocoloCancelamento = leitor.proximo();
    // MDF-e answers carry the closing date and protocol where the others carry the processed XML.
    // Only non-MDF-e tabs read the remainder as XML, whole, delimiters included.
    if (aba == AbaDocumento::MDFe) {
        r.dataEncerramento = leitor.proximo();
        r.protocoloEncerramento = leitor.proximo();
    } else if (!leitor.resto().trimmed().isEmpty()) {
        r.xmlDestinatario = RecortaXMLProcessado(leitor.resto(), aba);
    }
    r.situacao = LetraSituacao(r.situacao, r.descricaoRetorno, r.EPEC);
    if (!r.situacao.isEmpty())
        r.descricaoSituacao =
            aba == AbaDocumento::NFSe || !descricaoSituacao ? r.situacao : descricaoSituacao(r.situacao);
    return r;
}

bool SucessoContingencia(const QString& retorno, const QString& formaEmissao) {
    // Every test searches the whole upper-cased answer for substrings, not a given field.
    const QString t = retorno.toUpper();
    if (formaEmissao == QLatin1String("FS-DA"))
        return t.contains(QLatin1String("REGISTRADA")) && t.contains(QLatin1String("999"));
    if (formaEmissao == QLatin1String("CONTINGENCIA")) return t.contains(QLatin1String("REGISTRADA"));
    if (formaEmissao == QLatin1String("DPEC"))
        return t.contains(QLatin1String("DPEC")) && t.contains(QLatin1String("124")) &&
               t.contains(QLatin1String("RECEBIDO"));
    if (formaEmissao == QLatin1String("EPEC"))
        return t.contains(QLatin1String("EPEC")) && t.contains(QLatin1String("124")) &&
               (t.contains(QLatin1String("RECEBIDO")) || t.contains(QLatin1String("ENVIAD")));
    return false;
}

TRetornoManager ProcessaRetornoManager(double id, const QString& retorno, const QString& formaEmissao,
                                       const TRetornoManager& interpretado) {
    const bool sucesso = SucessoContingencia(retorno, formaEmissao);
    TRetornoManager r = interpretado;
    r.id_documento = id;
    // This note survives only when the contingency test below fails, because success replaces the
    // description.
    if (r.EPEC && r.codigoRetorno == QLatin1String("468"))
        r.descricaoRetorno += QLatin1Char('\r') +
                              trRet(QT_TRANSLATE_NOOP(
                                  "brexa::edocs::RetornoNFe",
                                  "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                  "Realize a Trasmissão da NFe Novamente."));
    if (sucesso) {
        // The "CONTINGENCIA" form is the MDF-e case: it shares code 999 with FS-DA but gets its
        // own description.
        const bool mdfe = formaEmissao == QLatin1String("CONTINGENCIA");
        r.codigoRetorno =
            (formaEmissao == QLatin1String("FS-DA") || mdfe) ? QStringLiteral("999") : QStringLiteral("124");
        r.situacao = QStringLiteral("P");
        r.descricaoSituacao = QStringLiteral("Processamento");
        r.descricaoRetorno =
            mdfe ? trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "MDFe emitido em Contingência"))
                 : trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "NFe emitida em Contingência ")) +
                       formaEmissao;
        r.descricaoFormaEmissao = formaEmissao;
    }
    return r;
}

AcaoRetornoNFe PlanoRetornoNFe(const TRetornoManager& retorno, bool reenviar) {
    const QString& s = retorno.situacao;
    if (s == QLatin1String("A")) return AcaoRetornoNFe::Autoriza;
    if (s == QLatin1String("G")) return AcaoRetornoNFe::Denega;
    if (s == QLatin1String("C")) return AcaoRetornoNFe::Cancela;
    if (s == QLatin1String("P"))
        return retorno.EPEC && reenviar ? AcaoRetornoNFe::DescartaReenvia : AcaoRetornoNFe::Processamento;
    if (s == QLatin1String("D")) return AcaoRetornoNFe::Digitacao;
    return AcaoRetornoNFe::Nenhuma;
}

LinhaLog ExibeRetornoNFe(const TRetornoManager& retorno, const QString& documento) {
    const QString& s = retorno.situacao;
    const QString inicio =
        documento + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : ");
    const QString comCodigo = inicio + trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "Código ")) +
                              retorno.codigoRetorno.trimmed() + QStringLiteral("  ") +
                              retorno.descricaoRetorno;
    const QString& modo = retorno.descricaoFormaEmissao;
    const bool contingencia = modo == QLatin1String("FS-DA") || modo == QLatin1String("DPEC") ||
                              modo == QLatin1String("SCAN") || modo == QLatin1String("EPEC");
    // Order matters: a "P" in one of the four listed modes turns green without its code before the
    // generic "P" below turns red. A mode outside the list, including "CONTINGENCIA", falls
    // through to red.
    if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C"))
        return {inicio + retorno.descricaoRetorno, CorLog::Verde};
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        return {comCodigo, CorLog::Vermelho};
    if (s == QLatin1String("A")) return {inicio + retorno.descricaoRetorno, CorLog::Verde};
    return {comCodigo, CorLog::Preto};
}

QString ChaveLinhaLote(const QString& linha, const QString& delimitador) {
    // At most three parts, so a third field keeps the rest. The key is the trimmed second field,
    // or empty when the line has no delimiter.
    const QStringList campos = DivideRetorno(linha, delimitador, 3);
    return campos.size() < 2 ? QString() : campos.at(1).trimmed();
}

QStringList LinhasRetornoLote(const QString& retorno) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas;
    // Accepts CRLF, CR or LF. Blank lines are dropped, but kept lines are returned untrimmed.
    for (const QString& l : retorno.split(quebra))
        if (!l.trimmed().isEmpty()) linhas << l;
    return linhas;
}

bool ResolvePermitidoNoModo(int codigoModo) {
    return codigoModo == 1 || codigoModo == 3;
}

bool ResolveEnviaParaResolver(const QString& situacao) {
    // An empty situation also goes to resolve, along with "P" and the three sent or received
    // states.
    return situacao.isEmpty() || situacao == QLatin1String("P") || situacao == QLatin1String("REGISTRADA") ||
           situacao == QLatin1String("ENVIADA") || situacao == QLatin1String("RECEBIDA");
}

bool ResolveDescartaAposFalha(const QString& mensagem) {
    // The handle-not-found name is matched case-sensitively, the certificate text in any case.
    // Either one means no discard.
    return !mensagem.contains(QLatin1String("EspdManNFeHandleNotFoundException")) &&
           !mensagem.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"));
}

std::optional<QString> XMLParaGravar(const QString& xmlDaResposta, const QString& xmlBuscado) {
    // The answer's XML wins; the fetched one is used only when the answer's XML is empty. Blank
    // text or an exception answer gives nothing to store.
    const QString xml = xmlDaResposta.isEmpty() ? xmlBuscado : xmlDaResposta;
    if (xml.trimmed().isEmpty() || validaExceptionSemRetornarExcecao(xml)) return std::nullopt;
    return xml;
}

StatusServico ValidaStatus(const QString& retorno) {
    QString s = retorno;
    // Only CRLF pairs become blanks; a lone LF stays in the labels.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s = s.trimmed();
    StatusServico st;
    s = aposMarcador(s, QStringLiteral("AMBIENTE="));
    st.ambiente = limpaRotulo(antesDe(s, QStringLiteral("MODOATUAL")));
    s = aposMarcador(s, QStringLiteral("MODOATUAL="));
    st.modo = limpaRotulo(antesDe(s, QStringLiteral("SCAN=")));
    // -1 when the mode text is none of those IndiceModoLista knows.
    st.indiceModo = IndiceModoLista(st.modo);
    // Four characters after "SCAN=" and after "NORMAL=" are skipped before each label is read.
    s = aposMarcador(s, QStringLiteral("SCAN="), 4);
    st.scan = limpaRotulo(antesDe(s, QStringLiteral("NORMAL=")));
    s = aposMarcador(s, QStringLiteral("NORMAL="), 4);
    st.normal = limpaRotulo(antesDe(s, QStringLiteral("[Estatística]")));
    return st;
}

int IndiceModoLista(const QString& modo) {
    const QString m = modo.toUpper();
    if (m == QLatin1String("NORMAL")) return 0;
    if (m == QLatin1String("FSDA") || m == QLatin1String("FS")) return 1;
    if (m == QLatin1String("SVCAN") || m == QLatin1String("SVCRS")) return 2;
    if (m == QLatin1String("EPEC")) return 3;
    return -1;
}

QString LetraAmbiente(const QString& rotulo) {
    const QString r = rotulo.trimmed();
    // An empty label defaults to "P"; otherwise its first character is upper-cased.
    return r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper();
}

QString ValidaModo(const QString& retorno, const QString& delimitador) {
    const qsizetype i = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    return (i < 0 ? retorno : retorno.mid(i + delimitador.size())).trimmed();
}

QString ValorConfiguracao(const QString& retorno, const QString& nome) {
    static const QRegularExpression separador(QStringLiteral("[\r\n|;&]"));
    for (const QString& parte : retorno.split(separador)) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        // igual > 0 skips parts that start with "=". For "A=1;b=2" with nome "B" the second part
        // matches and "2" comes back. The first match wins.
        if (igual > 0 && parte.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return parte.mid(igual + 1).trimmed();
    }
    return {};
}

TFormaEmissao FormaEmissaoDaLista(int indice, const QString& texto) {
    TFormaEmissao f;
    // Index 1 is FS-DA whatever the text says. Other texts must match exactly; otherwise the
    // default TFormaEmissao is returned.
    if (indice == 1) {
        f.codigo = 5;
        f.descricao = QStringLiteral("FS-DA");
    } else if (texto == QLatin1String("SVC-AN")) {
        f.codigo = 6;
        f.descricao = texto;
    } else if (texto == QLatin1String("SVC-RS")) {
        f.codigo = 7;
        f.descricao = texto;
    } else if (texto == QLatin1String("EPEC")) {
        f.codigo = 4;
        f.descricao = texto;
    }
    return f;
}

QString ModoServico(const QString& descricao) {
    if (descricao == QLatin1String("Normal")) return QStringLiteral("Normal");
    if (descricao == QLatin1String("FS-DA")) return QStringLiteral("FSDA");
    if (descricao == QLatin1String("SVC-AN")) return QStringLiteral("SVCAN");
    if (descricao == QLatin1String("SVC-RS")) return QStringLiteral("SVCRS");
    if (descricao == QLatin1String("EPEC")) return QStringLiteral("EPEC");
    // An unknown description gives an empty mode.
    return {};
}

QString SvcDaUF(const QString& uf) {
    static const QStringList an = {"AC", "AL", "AP", "DF", "ES", "MG", "PB", "RJ",
                                   "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    // UFs outside the list, and an empty UF, get SVC-RS.
    return an.contains(uf.trimmed().toUpper()) ? QStringLiteral("SVC-AN") : QStringLiteral("SVC-RS");
}

QStringList MotivosContingencia(const QString& texto) {
    QStringList motivos;
    for (const QString& m : texto.split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) motivos << m.trimmed();
    return motivos;
}

// The order fixes the indices: 0 Normal, 1 FS-DA, 2 the UF's SVC, 3 EPEC, the same ones
// IndiceModoLista returns.
QStringList ModosNFe(const QString& svc) {
    return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")};
}

int IndiceAposMudanca(int novo, int lembrado, bool fsdaPermitido) {
    // Choosing FS-DA (index 1) where it is not allowed keeps the remembered index; every other
    // choice is taken.
    return (!fsdaPermitido && novo == 1) ? lembrado : novo;
}

bool DeveConsultarStatus(int codigoPais, bool atualizaHabilitado, int codigoModo) {
    // Every condition must hold: the country code differs from 5860, updating is enabled, and the
    // mode code is neither 4 nor 5.
    return codigoPais != 5860 && atualizaHabilitado && codigoModo != 5 && codigoModo != 4;
}

QString TextoDocumentosPendentes(int quantidade) {
    // The translated text uses "%s", not "%1", so replace is used instead of arg. It substitutes
    // every occurrence.
    return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                   "Documentos em Contingência não Autorizados: %s (Transmitir)"))
        .replace(QStringLiteral("%s"), QString::number(quantidade));
}

std::optional<QString> ValidaSelecaoEnvioNFe(const QString& operacao, int quantidade,
                                             const QStringList& foraDaRegra, int codigoModo,
                                             const QString& motivo) {
    // An empty selection stops at its own warning: there is nothing further to check.
    if (quantidade == 0)
        return trRet(
            QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "Atenção! Selecione uma nota para prosseguir! "));
    // The first failing check's warning is returned. The size limit and the missing-reason check
    // apply only to send ("E"); any other operation is checked as a resolve.
    const bool envio = operacao == QLatin1String("E");
    if (envio && quantidade > kMaximoNotasLote)
        return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                       "Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
    if (!foraDaRegra.isEmpty())
        return envio ? trRet(QT_TRANSLATE_NOOP(
                           "brexa::edocs::RetornoNFe",
                           "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver "
                           "caso tenha NFe em Processamento."))
                     : trRet(QT_TRANSLATE_NOOP(
                           "brexa::edocs::RetornoNFe",
                           "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão "
                           "enviar caso tenha NFe em Digitação."));
    if (envio && codigoModo != 1 && motivo.trimmed().isEmpty())
        return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                       "Atenção! Informe o motivo da Contingência para prosseguir! "));
    return std::nullopt;
}

std::optional<QString> VerificaSelecao(ChecagemSelecao checagem, const QList<LinhaSelecao>& linhas) {
    QStringList lista;
    for (const LinhaSelecao& l : linhas) {
        // ReenviarEmail and ExportaXml look only at the first letter. Autorizada compares the
        // whole situation.
        const QString primeira = l.situacao.left(1);
        bool quebra = false;
        switch (checagem) {
        case ChecagemSelecao::ReenviarEmail:
        case ChecagemSelecao::ExportaXml:
            quebra = primeira != QLatin1String("A") && primeira != QLatin1String("C");
            break;
        case ChecagemSelecao::Autorizada:
            // A row passes when it is "A", or when it is "D" or "P" with an emission form other
            // than 1. For example "P" with form 5 passes, while "D" with form 1 is listed.
            quebra = l.situacao != QLatin1String("A") &&
                     ((l.situacao != QLatin1String("D") && l.situacao != QLatin1String("P")) ||
                      l.formaEmissao == 1);
            break;
        }
        if (quebra) lista << l.numero;
    }
    const QString numeros = lista.join(QLatin1Char(','));
    if (!lista.isEmpty()) {
        switch (checagem) {
        case ChecagemSelecao::ReenviarEmail:
            return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                           "Para a(s) nota(s) %1 selecionada(s) não é permitido envio de "
                                           "email! Somente é permitido "
                                           "enviar e-mail de notas fiscais Autorizadas ou Canceladas! "))
                .arg(numeros);
        case ChecagemSelecao::ExportaXml:
            return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                           "A(s) nota(s) %1 selecionada(s) não podem ser exportadas! Somente "
                                           "é permitido exportar "
                                           "XML de notas fiscais Autorizadas ou Canceladas! "))
                .arg(numeros);
        case ChecagemSelecao::Autorizada:
            return trRet(QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe",
                                           "Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois "
                                           "somente é permitido a "
                                           "impressão de Documentos de notas fiscais Autorizadas ou Emitidas "
                                           "em Contingência! "))
                .arg(numeros);
        }
    }
    // An empty selection lists no numbers, so it falls through to this warning.
    if (linhas.isEmpty())
        return trRet(
            QT_TRANSLATE_NOOP("brexa::edocs::RetornoNFe", "Atenção! Selecione uma nota para prosseguir! "));
    return std::nullopt;
}

AbaSelecao AbaDaSelecao(const AbasVisiveis& v) {
    // The first visible tab in this order wins.
    if (v.ordemCompra) return AbaSelecao::OrdemCompra;
    if (v.romaneio) return AbaSelecao::Romaneio;
    if (v.viagem) return AbaSelecao::Viagem;
    if (v.cte) return AbaSelecao::CTe;
    if (v.mdfe) return AbaSelecao::MDFe;
    return AbaSelecao::Nenhuma;
}

QVector<int> MarcaTodos(const QVector<int>& sel, int flag, int somentePrimeiras) {
    QVector<int> novos(sel.size(), flag);
    // With somentePrimeiras > 0 the flag is ignored. For five rows and 3 the result is 1,1,1,0,0.
    if (somentePrimeiras > 0)
        for (int i = 0; i < novos.size(); ++i)
            novos[i] = i < somentePrimeiras ? 1 : 0;
    return novos;
}

QVector<int> InverteSelecao(const QVector<int>& sel) {
    QVector<int> novos;
    novos.reserve(sel.size());
    for (int s : sel)
        novos.append(s == 1 ? 0 : 1);
    return novos;
}

bool PerguntaSomentePrimeiras(AbaSelecao aba, int flag, int linhas) {
    // Asked only on the romaneio tab, when marking all and there are more rows than
    // kMaximoNotasLote.
    return aba == AbaSelecao::Romaneio && flag == 1 && linhas > kMaximoNotasLote;
}

} // namespace brexa::edocs
