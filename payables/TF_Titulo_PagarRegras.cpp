// The record rules of a title in the browser's query: defaults of a new title, the checks before a
// post (in their order, each stopping with its message and the field focused), the refresh on
// edit and the follow-up after a post.
#include "RegrasTituloPagar.h"
#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TituloPagarSql.h"

#include "U_BREXA.h"

#include "db/database.h"
#include "dialogs/Messages.h"

namespace brexa::payables {

namespace {

// One row of a statement with its parameters bound by name.
struct Leitura {
    db::Query q{QStringLiteral("Data_Base")};
    Leitura(const char* texto, std::initializer_list<std::pair<const char*, QVariant>> params) {
        q.setSQL(QString::fromUtf8(texto));
        for (const auto& [n, v] : params)
            q.paramByName(QString::fromLatin1(n)).setValue(v);
        q.open();
    }
    bool vazio() const { return q.eof(); }
    QVariant operator[](const char* c) const { return q.fieldByName(QString::fromLatin1(c)).value(); }
};

[[noreturn]] void recusa(const QString& texto, MsgDlgType tipo) {
    MessageDlg(texto, tipo, MsgDlgBtn::OK);
    throw Abort();
}

} // namespace

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    Leitura l(sql::Q_DiasEmissaoAvulso, {});
    return l.vazio() ? 0 : l["VALOR_N"].toInt();
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::DataSet& DataSet) {
    return DataSet.state() == db::DataSet::State::Insert &&
           DataSet.fieldByName(QStringLiteral("ORIGEM")).asString() == u"D" && DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao(db::DataSet& DataSet) {
    if (!habilitarDataEmissao(DataSet)) return true;
    const int dias = DiasEmissaoTituloAvulso();
    const QDate hojeServidor = hoje();
    const QDate emissao = DataSet.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate();
    if (EmissaoPermitida(emissao, hojeServidor, dias)) {
        F_Titulo_Pagar_Detalhe->travaDataEmissao();
        return true;
    }
    const JanelaEmissao j = JanelaEmissaoAvulso(hojeServidor, dias);
    MessageBox(tr("Data de Emissão não permitida!") + u'\r' + tr(" Informe uma data entre ") +
                   j.inicio.toString(QStringLiteral("dd/MM/yyyy")) + tr(" e ") +
                   j.fim.toString(QStringLiteral("dd/MM/yyyy")),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

void TF_Titulo_Pagar::AjustaTipoDesconto() {
    db::Query& q = *Q_TituloPagar;
    q.fieldByName(QStringLiteral("TIPO_DESCONTO"))
        .setAsString(q.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).asString() == u"%" ? QStringLiteral("P")
                                                                                             : QStringLiteral("V"));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert() {
    db::Query& q = *Q_TituloPagar;
    const auto f = [&q](const char* n) -> db::Field& { return q.fieldByName(QString::fromLatin1(n)); };
    f("SEQUENCIAL_TITULO_PAGAR").setValue(Leitura(sql::Q_ProximaChave, {})["SEQUENCIAL"]);
    const QVariant empresaAtual = core::EmpresaAtual();
    const double escolhida = Combo_Empresa->currentData().toDouble();
    const QVariant empresa = escolhida != 0 ? QVariant(escolhida) : empresaAtual;
    f("CODIGO_EMPRESA").setValue(empresa);
    f("RAZAO_SOCIAL_EMPRESA").setValue(core::BuscaCampo(QStringLiteral("BREXA_FIS.EMPRESA"),
                                                        QStringLiteral("Razao_social"),
                                                        QStringLiteral("Codigo_Empresa"), {}, empresa));
    // The local company follows the parameters of the connection's company, whatever was chosen.
    Leitura local(sql::Q_LocalParametros, {{"CODIGO_EMPRESA", empresaAtual}});
    const QVariant codigoLocal = local.vazio() || local["CODIGO_EMPRESA_LOCAL_TIT_PAGAR"].isNull()
                                     ? empresaAtual
                                     : local["CODIGO_EMPRESA_LOCAL_TIT_PAGAR"];
    f("CODIGO_EMPRESA_LOCAL").setValue(codigoLocal);
    f("RAZAO_SOCIAL_LOCAL").setValue(core::BuscaCampo(QStringLiteral("BREXA_FIS.EMPRESA"),
                                                      QStringLiteral("Razao_social"), QStringLiteral("Codigo_Empresa"),
                                                      {}, codigoLocal));
    f("CODIGO_USUARIO").setAsInteger(core::CodigoUsuarioBanco());
    f("ORIGEM").setAsString(QStringLiteral("D"));
    f("USUARIO_CRIACAO").setAsString(core::UsuarioBanco());
    f("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                          "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        f(c).setAsDecimal(db::Decimal());
    f("TIPO_DESCONTO").setAsString(QStringLiteral("P"));
    f("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("%"));
    QList<Especie> especies;
    {
        Leitura e(sql::Q_EspeciesUsuario, {});
        for (e.q.first(); !e.q.eof(); e.q.next())
            especies << Especie{int(e["SEQUENCIAL_ESPECIE_TITULO"].toLongLong()), e["CODIGO_ESPECIE"].toString()};
    }
    const Especie padrao = EspeciePadrao(especies);
    f("SEQUENCIAL_ESPECIE_TITULO").setAsInteger(padrao.sequencial);
    f("CODIGO_ESPECIE").setValue(padrao.codigo.isEmpty() ? QVariant() : QVariant(padrao.codigo));
    if (!padrao.codigo.isEmpty())
        f("DESCRICAO_ESPECIE_TITULO").setValue(Leitura(sql::Q_DescricaoEspecie, {{"especie", padrao.codigo}})["DESCRICAO"]);
    Leitura indice(sql::Q_IndiceEmpresa, {{"CODIGO_EMPRESA", empresa}});
    if (!indice.vazio()) {
        f("CODIGO_INDICE").setValue(indice["CODIGO_INDICE"]);
        f("DESCRICAO_INDICE").setValue(indice["DESCRICAO"]);
    }
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        f(c).setDisplayFormat(f("VALOR").displayFormat());
    if (const auto& preenche = ganchosTituloPagar().preencheDaNota) preenche(q);
    f("DATA_EMISSAO").setAsDate(QDate::currentDate());
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost() {
    db::Query& q = *Q_TituloPagar;
    const auto f = [&q](const char* n) -> db::Field& { return q.fieldByName(QString::fromLatin1(n)); };
    TF_Titulo_Pagar_Detalhe& ed = *F_Titulo_Pagar_Detalhe;
    // 1
    if (f("MODALIDADE_PAGAMENTO").isNull()) f("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    // 2
    if (f("RAZAO_SOCIAL_FORNECEDOR").isNull()) {
        ed.focaCampo("DBEdit2");
        recusa(tr("Fornecedor inexistente ou inativo!"), MsgDlgType::Error);
    }
    // 3: an unknown species stops here with its message, nothing written.
    {
        Leitura e(sql::Q_EspeciePorCodigo, {{"CODIGO_ESPECIE", f("CODIGO_ESPECIE").value()}});
        if (e.vazio()) {
            ed.focaCampo("DBEdit15");
            recusa(tr("Espécie de título \"%1\" não cadastrada! Por favor, verifique!").arg(f("CODIGO_ESPECIE").asString()),
                   MsgDlgType::Error);
        }
        f("SEQUENCIAL_ESPECIE_TITULO").setValue(e["SEQUENCIAL_ESPECIE_TITULO"]);
    }
    // A title without currency would drop out of the list, which reads every title with its currency.
    if (f("CODIGO_INDICE").isNull()) {
        ed.focaCampo("DBEdit4");
        recusa(tr("Moeda Inválida"), MsgDlgType::Error);
    }
    // 4
    f("FAVORECIDO").setValue(Leitura(sql::Q_Favorecido, {{"SEQUENCIAL_TITULO_PAGAR", f("SEQUENCIAL_TITULO_PAGAR").value()}})["FAVORECIDO"]);
    // 5
    if (f("ORIGEM").asString() == u"C") {
        bool ok = false;
        const qlonglong matricula = f("DOCUMENTO").asString().trimmed().toLongLong(&ok);
        if (!ok) {
            ed.focaCampo("DBEdit_Documento");
            recusa(tr("O documento \"%1\" não é uma matrícula válida (um número inteiro)!").arg(f("DOCUMENTO").asString()),
                   MsgDlgType::Error);
        }
        if (Leitura(sql::Q_Matricula, {{"CODIGO_EMPRESA", f("CODIGO_EMPRESA").value()}, {"DOCUMENTO", matricula}}).vazio())
            recusa(tr("A matrícula informada não pertence a mesma empresa do título!"), MsgDlgType::Error);
    }
    // 6: only with cost lines.
    if (const auto& tem = ganchosTituloPagar().temLinhasCusto; tem && tem(ed)) {
        Leitura h(sql::Q_Horizonte, {{"CODIGO_EMPRESA", f("CODIGO_EMPRESA_LOCAL").value()},
                                     {"DATA_VENCIMENTO", f("DATA_VENCIMENTO").value()},
                                     {"DATA_EMISSAO", f("DATA_EMISSAO").value()}});
        const int limite = h.vazio() ? 0 : h["DIAS_VENCIMENTO_FUTURO_PAGAR"].toInt();
        if (!h.vazio() && limite > 0 && h["DIAS"].toInt() > limite)
            recusa(tr("Data vencimento maior que ") + QString::number(limite) + tr(" dias!"), MsgDlgType::Information);
    }
    // 7
    {
        Leitura s(sql::Q_Fornecedor, {{"codigo_fornecedor", f("CODIGO_FORNECEDOR").value()}});
        if (!s.vazio()) {
            if (s["SITUACAO"].toString() == u"I") recusa(tr("ATENÇÃO: Este fornecedor está inativo !"), MsgDlgType::Error);
            if (!s["ID_ENTIDADE"].isNull() && core::EntidadeAtiva(s["ID_ENTIDADE"].toDouble()) == 0)
                recusa(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! "),
                       MsgDlgType::Error);
        }
    }
    // 8
    if (f("ORIGEM").asString() == u"T" && f("CONTRATO_CAMBIO").asInteger() == 0) {
        if (f("ID_CONTRATO").isNull() || f("ID_CONTRATO").asInteger() == 0)
            recusa(tr("É necessário informar o contrato !"), MsgDlgType::Warning);
        if (Leitura(sql::Q_Contrato, {{"ID_CONTRATO", f("ID_CONTRATO").value()},
                                      {"P_FORNECEDOR", f("CODIGO_FORNECEDOR").value()}})
                .vazio())
            recusa(tr("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning);
    }
    // 9: the rebate is the occurrences' sum.
    {
        Q_Ocorrencias->close();
        Q_Ocorrencias->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(f("SEQUENCIAL_TITULO_PAGAR").value());
        Q_Ocorrencias->open();
        const db::Decimal soma = Q_Ocorrencias->field(0).asDecimal();
        if (f("ABATIMENTO").asDecimal() != soma || f("ABATIMENTO").isNull()) f("ABATIMENTO").setAsDecimal(soma);
    }
    // 10
    for (const auto& [campo, texto] : {std::pair{"CODIGO_EMPRESA", tr("Empresa não permitida para este usuário! ")},
                                       std::pair{"CODIGO_EMPRESA_LOCAL",
                                                 tr("Local de Cobrança não permitido para este usuário! ")}}) {
        Q_ValidaEmpresa->close();
        Q_ValidaEmpresa->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f(campo).value());
        Q_ValidaEmpresa->open();
        if (Q_ValidaEmpresa->eof()) recusa(texto, MsgDlgType::Error);
    }
    // 11
    if (!f("DESCONTO").asDecimal().isZero() && f("DATA_DESCONTO").isNull()) {
        MessageDlg(tr("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                      "favor, verifique!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        ed.focaCampo("DBDateEdit4");
        throw Abort();
    }
    // 12
    if (Leitura(sql::Q_EspeciePermitida, {{"SEQUENCIAL_ESPECIE_TITULO", f("SEQUENCIAL_ESPECIE_TITULO").value()},
                                          {"USUARIO", core::UsuarioBanco().trimmed().toUpper()}})
            .vazio()) {
        MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        ed.focaCampo("DBEdit15");
        throw Abort();
    }
    // 13
    AjustaTipoDesconto();
    if (!ValidaDataEmissao(q)) {
        ed.focaCampo("DBDateEdit1");
        throw Abort();
    }
    // 14
    const QVariant favorecido = f("CODIGO_FAVORECIDO").value();
    if (favorecido.isNull() || favorecido.toDouble() <= 0) {
        f("ID_CONTA_CORRENTE_ENTIDADE").clear();
    } else {
        Leitura c(sql::Q_ContaFavorecido, {{"CODIGO_FORNECEDOR", f("CODIGO_FORNECEDOR").value()},
                                           {"CODIGO_FAVORECIDO", favorecido}});
        f("ID_CONTA_CORRENTE_ENTIDADE").setValue(c.vazio() ? QVariant() : c["ID_CONTA_CORRENTE_ENTIDADE"]);
        if (q.state() == db::DataSet::State::Edit) {
            Leitura g(sql::Q_SituacaoGravada, {{"SEQUENCIAL_TITULO_PAGAR", f("SEQUENCIAL_TITULO_PAGAR").value()}});
            const QVariant antes = g.vazio() ? QVariant() : g["CODIGO_FAVORECIDO"];
            if (!g.vazio() && db::decimalOf(antes) != db::decimalOf(favorecido) &&
                g["SITUACAO_APROVACAO"].toString() == u"A")
                recusa(tr("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça "
                          "o processo de aprovação!"),
                       MsgDlgType::Error);
        }
    }
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeEdit() {
    // The stored approval and due date are read before the edit starts and taken as the row's
    // original values: what another clerk stored since the list was read is what the server holds,
    // neither this clerk's change nor a conflict of his save.
    m_situacaoGravada.clear();
    db::Query& q = *Q_TituloPagar;
    // A record still holding the clerk's change comes back into edit after a refused save: it keeps
    // what he typed, as a refused check does; what is stored he sees when he opens the title again.
    if (q.updateStatus()) return;
    Leitura g(sql::Q_SituacaoGravada,
              {{"SEQUENCIAL_TITULO_PAGAR", q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value()}});
    if (g.vazio()) return;
    bool difere = false;
    for (const char* c : {"SITUACAO_APROVACAO", "SITUACAO", "DATA_VENCIMENTO"}) {
        m_situacaoGravada.insert(QString::fromLatin1(c), g[c]);
        difere = difere || q.fieldByName(QString::fromLatin1(c)).value() != g[c];
    }
    if (!difere) return;
    QVariantList valores;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field& f = q.field(i);
        if (f.isCalculated())
            valores << QVariant();
        else
            valores << m_situacaoGravada.value(f.fieldName().toUpper(), q.exactValue(f));
    }
    q.replaceCurrentRecord(valores);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit() {
    db::Query& q = *Q_TituloPagar;
    q.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    F_Titulo_Pagar_Detalhe->AplicaItensOrigem();
    // Only values that really differ are set, so a look at a title leaves nothing to write.
    for (auto it = m_situacaoGravada.cbegin(); it != m_situacaoGravada.cend(); ++it) {
        db::Field& f = q.fieldByName(it.key());
        if (f.value() != it.value()) f.setValue(it.value());
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost() {
    TF_Titulo_Pagar_Detalhe& ed = *F_Titulo_Pagar_Detalhe;
    if (const auto& gera = ganchosTituloPagar().geraCustoTituloPagar) gera(ed);
    if (core::LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
        !Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull())
        ed.travaEmpresa();
    ed.AplicaItensOrigem();
}

} // namespace brexa::payables
