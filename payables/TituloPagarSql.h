#pragma once
// The statements of the payable-title browser, its record rules and the title editor. Parameters
// are :NAME; everything a clerk typed is bound. Q_TituloPagar ends with optional criteria
// sections, one per line, switched by AlternaSecoesSQL (each line of a numbered section is what
// the search's operator rewrites).
#include <QStringList>

namespace brexa::payables::sql {

// Q_TituloPagar: the titles with everything the list and the editor show.
extern const char* const Q_TituloPagar;
// Upd_TituloPagar: the modify (written only for the changed fields, guarded against another clerk's
// change), the insert and the delete.
extern const char* const Upd_TituloPagar_Modify;
extern const char* const Upd_TituloPagar_Insert;
extern const char* const Upd_TituloPagar_Delete;

extern const char* const Q_Empresa;
extern const char* const Q_BloqueiaAlteracaoTitulo;
extern const char* const Q_Ocorrencias;
extern const char* const Q_ValidaEmpresa;
extern const char* const Q_ProximaChave;
extern const char* const Q_RestringeTitulosUsuario;
extern const char* const Q_EspeciesUsuario;
extern const char* const Q_DescricaoEspecie;
extern const char* const Q_EspeciePorCodigo;
extern const char* const Q_EspeciePermitida;
extern const char* const Q_Favorecido;
extern const char* const Q_Matricula;
extern const char* const Q_Horizonte;
extern const char* const Q_Fornecedor;
extern const char* const Q_Contrato;
extern const char* const Q_ContaFavorecido;
extern const char* const Q_SituacaoGravada;
extern const char* const Q_LocalParametros;
extern const char* const Q_IndiceEmpresa;
extern const char* const Q_DiasEmissaoAvulso;
extern const char* const Q_AprovacoesPorTipo;
extern const char* const Q_LocalCobranca;
extern const char* const Q_FornecedorHeader;
extern const char* const Q_SolicitacaoCheque;
extern const char* const Upd_PedidoCheque;
extern const char* const Upd_DesligaNota;
extern const char* const Del_VencimentosNota;
extern const char* const Ins_LogBrexa;
extern const char* const Q_NotaEntradaTitulo;
extern const char* const Q_ObservacaoGravada;
// The payment history, its liquidated sums by currency and the currencies of its summary.
extern const char* const Q_Baixa;
extern const char* const FiltroBaixaSemModalidade;
extern const char* const Q_ConfigBrexa;
extern const char* const Q_Resumo;
extern const char* const Q_CotacaoDia;
extern const char* const Q_CifraMoeda;
extern const char* const Q_Pesquisa_Empresa;
extern const char* const Q_Pesquisa_Especie;
extern const char* const Q_Pesquisa_Fornecedor;
extern const char* const Q_Pesquisa_Banco;
extern const char* const Q_Pesquisa_Indice;
// The datasets the editor opens for the title on show, and the quotation of a currency.
extern const char* const Q_CotacaoIndiceHoje;
extern const char* const Q_Cotacao;
extern const char* const Q_Custo_Titulo_Pagar;
extern const char* const Q_Titulo_Modalidade;
extern const char* const Upd_Titulo_Modalidade_Modify;
extern const char* const Upd_Titulo_Modalidade_Insert;
extern const char* const Upd_Titulo_Modalidade_Delete;
// Null-ended: the fallback columns of Q_Titulo_Modalidade (each with PROPRIO_<name>).
extern const char* const CamposComAlternativa[];
extern const char* const Q_Total_Modalidade;
extern const char* const Q_HistoricoOcorrencia;
extern const char* const Q_TituloPagarAnexos;
extern const char* const Q_HistoricoCancelamentoPagFor;
extern const char* const Q_NotaEntrada;
extern const char* const Q_Total;
extern const char* const Q_TipoBaixa;
extern const char* const Q_TitulosAdiantamento;
extern const char* const Q_ConversaoTitulo;
extern const char* const Q_ConversaoOrigem;
extern const char* const Q_ConversaoDestino;
extern const char* const Q_HistoricoCancelamento;
extern const char* const Q_TituloIntegrado;

// Every statement above by name, for the test that prepares them all.
struct Comando {
    const char* nome;
    const char* texto;
};
const Comando* Comandos(int* quantos);

} // namespace brexa::payables::sql
