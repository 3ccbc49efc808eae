<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="49"/>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="51"/>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="52"/>
        <source>Tributo</source>
        <translation>Tributo</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="53"/>
        <source>Ipva</source>
        <translation>Impuesto vehicular</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="55"/>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Cuentas y Tributos con Código de Barras</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="56"/>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="61"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="118"/>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="65"/>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="66"/>
        <source>Título de Terceiro</source>
        <translation>Título de Tercero</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="67"/>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="68"/>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="70"/>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="75"/>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="77"/>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="82"/>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="90"/>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="95"/>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="100"/>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="109"/>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="128"/>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="136"/>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="145"/>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
</context>
<context>
    <name>VocabulariosModalidade</name>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="11"/>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="11"/>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="12"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="19"/>
        <source>1 - Conta Corrente</source>
        <translation>1 - Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="12"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="19"/>
        <source>2 - Poupança</source>
        <translation>2 - Ahorro</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="13"/>
        <source>Conta Corrente Individual</source>
        <translation>Cuenta Corriente Individual</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="14"/>
        <source>Conta Poupança Individual</source>
        <translation>Cuenta de Ahorro Individual</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="15"/>
        <source>Cota Depósito judicial/Dep. consignação Individual</source>
        <translation>Depósito judicial/Dep. consignación Individual</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="16"/>
        <source>Conta Corrente Conjunta</source>
        <translation>Cuenta Corriente Conjunta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="17"/>
        <source>Conta Poupança Conjunta</source>
        <translation>Cuenta de Ahorro Conjunta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="18"/>
        <source>Conta depósito judicial/Dep. consignação conjunta</source>
        <translation>Cuenta depósito judicial/Dep. consignación conjunta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Pagamento</source>
        <translation>Cuenta de Pago</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="20"/>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="21"/>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Factura Fiscal / Factura</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="22"/>
        <source>02 - Fatura</source>
        <translation>02 - Factura</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="23"/>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Factura Fiscal</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="24"/>
        <source>04 - Duplicata</source>
        <translation>04 - Duplicata</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="25"/>
        <source>05 - Outros</source>
        <translation>05 - Otros</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="26"/>
        <source>C (Outra Titularidade)</source>
        <translation>C (Otra Titularidad)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="26"/>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Misma Titularidad)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="27"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="27"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="28"/>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="30"/>
        <source>TED CIP ou STR</source>
        <translation>TED CIP o STR</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="31"/>
        <source>TED Especial</source>
        <translation>TED Especial</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="33"/>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="34"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="35"/>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="32"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="36"/>
        <source>Chave Aleatória</source>
        <translation>Clave Aleatoria</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="37"/>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="38"/>
        <source>Débito em Conta Corrente</source>
        <translation>Débito en Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="39"/>
        <source>Débito Empréstimo/Financiamento</source>
        <translation>Débito Préstamo/Financiación</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="40"/>
        <source>Débito Cartão de Crédito</source>
        <translation>Débito Tarjeta de Crédito</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>NIT / PIS / PASEP</source>
        <translation>NIT / PIS / PASEP</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="41"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="43"/>
        <source>CEI</source>
        <translation>CEI</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>NB</source>
        <translation>NB</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>Nº do Título</source>
        <translation>Nº del Título</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>DEBCAD</source>
        <translation>DEBCAD</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="42"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="44"/>
        <source>REFERÊNCIA</source>
        <translation>REFERENCIA</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="45"/>
        <source>Parcela Única com Desconto</source>
        <translation>Cuota Única con Descuento</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="46"/>
        <source>Parcela Única sem Desconto</source>
        <translation>Cuota Única sin Descuento</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="47"/>
        <source>Parcela Nº 1</source>
        <translation>Cuota Nº 1</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="48"/>
        <source>Parcela Nº 2</source>
        <translation>Cuota Nº 2</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="49"/>
        <source>Parcela Nº 3</source>
        <translation>Cuota Nº 3</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="50"/>
        <source>Parcela Nº 4</source>
        <translation>Cuota Nº 4</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="51"/>
        <source>Parcela Nº 5</source>
        <translation>Cuota Nº 5</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="52"/>
        <source>Parcela Nº 6</source>
        <translation>Cuota Nº 6</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="55"/>
        <source>Pagamento de DPVAT</source>
        <translation>Pago de DPVAT</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="60"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="75"/>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="61"/>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Pago de Alquiler/Condominios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="62"/>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Pago de Duplicatas/Títulos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="63"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="79"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="93"/>
        <source>Pagamento de Dividendos</source>
        <translation>Pago de Dividendos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="64"/>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>Pago de Mensualidades Escolares</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="65"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="81"/>
        <source>Pagamento de Salários</source>
        <translation>Pago de Salarios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="66"/>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Pago de Proveed./Honor.</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="67"/>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="68"/>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Transferencia Recaud./Pago Tributos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="69"/>
        <source>Transferência Internac. em Reais</source>
        <translation>Transferencia Internac. en Reales</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="70"/>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED para Ahorro</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="71"/>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED para Depósito Judicial</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="72"/>
        <source>Pensão Alimentícia</source>
        <translation>Pensión Alimenticia</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="73"/>
        <source>Restituição de Imposto de Renda</source>
        <translation>Restitución de Impuesto a la Renta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="74"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="88"/>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="75"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="87"/>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC para Depósito Judicial</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="76"/>
        <source> Crédito em Conta</source>
        <translation> Crédito en Cuenta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="77"/>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Pago de Alquiler/Condominio</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="78"/>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Pago de Duplicata/Títulos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="80"/>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>Pago de Mensualidad Escolar</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="82"/>
        <source>Pagamento a Fornecedores</source>
        <translation>Pago a Proveedores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="83"/>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="84"/>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Transferencia de Recaudación/Pago de Tributos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="85"/>
        <source>Transferência Internacional em Real</source>
        <translation>Transferencia Internacional en Real</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="86"/>
        <source>DOC para Poupança</source>
        <translation>DOC para Ahorro</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="89"/>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Pago de beca auxiliar</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="90"/>
        <source>Remuneração à cooperado</source>
        <translation>Remuneración a cooperado</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="91"/>
        <source>Pagamento de honorários</source>
        <translation>Pago de honorarios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="92"/>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Pago de prebenda (Remuneración a padres y sacerdotes)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="94"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="149"/>
        <source>Pagamento de Fornecedores</source>
        <translation>Pago de Proveedores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="95"/>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Pago de Tributos e Impuestos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="96"/>
        <source>Pagamento de Empréstimos</source>
        <translation>Pago de Préstamos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="97"/>
        <source>Pagamento de Comissões</source>
        <translation>Pago de Comisiones</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="98"/>
        <source>Pagamento de Lojistas </source>
        <translation>Pago de Comerciantes </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="99"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="115"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="130"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="143"/>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Pago Gastos de Viajero en Tránsito</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="100"/>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Pago Anticipo/Ajuste gastos de Viaje</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="101"/>
        <source>Reembolso de Despesas</source>
        <translation>Reembolso de Gastos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="102"/>
        <source>Reembolso Autorizado</source>
        <translation>Reembolso Autorizado</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="103"/>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Pago de Beneficios (Complemento Jubilación/Pensión)</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="104"/>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Pago Asistencia Médica/Odontológica</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="105"/>
        <source>Pagamento PIS/PASEP</source>
        <translation>Pago PIS/PASEP</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="106"/>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Pago de la Guía de la Seguridad Social</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="107"/>
        <source>Pagamento Salário</source>
        <translation>Pago Salario</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="108"/>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Pago Anticipo Salario</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="109"/>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Pago Aguinaldo</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="110"/>
        <source>Pagamento de Férias</source>
        <translation>Pago de Vacaciones</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="111"/>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Pago Jubilación/Otros</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="112"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="125"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="139"/>
        <source>Pagamento Fornecedor</source>
        <translation>Pago Proveedor</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="113"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="128"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="149"/>
        <source>Pagamento Salários</source>
        <translation>Pago Salarios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="114"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="129"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="142"/>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Pago Siniestros Asegurados</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="116"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="131"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="144"/>
        <source>Pagamento Autorizado</source>
        <translation>Pago Autorizado</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="117"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="132"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="145"/>
        <source>Pagamento Credenciados</source>
        <translation>Pago Acreditados</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="118"/>
        <source>Pagto Representantes/Vendedores Autorizados</source>
        <translation>Pago Representantes/Vendedores Autorizados</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="119"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="134"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="147"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="165"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamento Benefícios</source>
        <translation>Pago Beneficios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="120"/>
        <source>Pagamento Diversos</source>
        <translation>Pagos Diversos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="121"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="126"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="140"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="164"/>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Pago de Cuentas, Tributos e Impuestos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="122"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="136"/>
        <source>Bloqueto Eletrônico</source>
        <translation>Boleto Electrónico</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="123"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="137"/>
        <source>Pagamento Dividendos</source>
        <translation>Pago Dividendos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="124"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="163"/>
        <source>Consulta de Tributos a pagar</source>
        <translation>Consulta de Tributos a pagar</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="127"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="141"/>
        <source>Alegação do Sacado</source>
        <translation>Alegación del Deudor</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="133"/>
        <source>Pagamento Representantes/Vendedores Autorizados</source>
        <translation>Pago Representantes/Vendedores Autorizados</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="135"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="148"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="166"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamentos Diversos</source>
        <translation>Pagos Diversos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="138"/>
        <source>Consulta de Tributos a Pagar</source>
        <translation>Consulta de Tributos a Pagar</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="146"/>
        <source>Pagamento Representantes/Vendedores </source>
        <translation>Pago Representantes/Vendedores </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="150"/>
        <source>Pagamento de Terceiros</source>
        <translation>Pago de Terceros</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="150"/>
        <source>Seviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="151"/>
        <source>Ordem de Pagamento</source>
        <translation>Orden de Pago</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="151"/>
        <source>Cheque Administrativo</source>
        <translation>Cheque Administrativo</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="152"/>
        <source>Dividendos</source>
        <translation>Dividendos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="153"/>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="154"/>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="155"/>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <source>Tributos</source>
        <translation>Tributos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="156"/>
        <source>Salários</source>
        <translation>Salarios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="157"/>
        <source>Fundos De Investimentos</source>
        <translation>Fondos de Inversión</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="158"/>
        <source>Sinistros De Seguros</source>
        <translation>Siniestros de Seguros</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="159"/>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Gastos de Viajero en Tránsito</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="160"/>
        <source>Representantes Autorizados</source>
        <translation>Representantes Autorizados</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="161"/>
        <source>Benefícios</source>
        <translation>Beneficios</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="162"/>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="168"/>
        <source>Pagamento Fornecedores</source>
        <translation>Pago Proveedores</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="170"/>
        <source>Pagamento de Tributos</source>
        <translation>Pago de Tributos</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="172"/>
        <source>Tipo Pessoa</source>
        <translation>Tipo Persona</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="173"/>
        <source>Tipo Conta</source>
        <translation>Tipo Cuenta</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="174"/>
        <source>Câmara de Compensação</source>
        <translation>Cámara de Compensación</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="175"/>
        <source>Tipo Chave PIX</source>
        <translation>Tipo Clave PIX</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="176"/>
        <source>Tipo Contribuinte</source>
        <translation>Tipo Contribuyente</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="177"/>
        <source>Parcela / Notificação</source>
        <translation>Cuota / Notificación</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="178"/>
        <source>Finalidade</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="179"/>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="180"/>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="181"/>
        <source>Tipo do Pagamento</source>
        <translation>Tipo de Pago</translation>
    </message>
    <message>
        <location filename="../banking/VocabulariosModalidade.cpp" line="182"/>
        <source>Tipo DOC/TED</source>
        <translation>Tipo DOC/TED</translation>
    </message>
</context>
<context>
    <name>brexa::banking::TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="225"/>
        <source>Modalidade de Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="240"/>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Actualizar Proveedor</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="241"/>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="242"/>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="243"/>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="248"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="255"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="358"/>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="260"/>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="416"/>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="416"/>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="425"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="450"/>
        <source>Pagamento de FGTS</source>
        <translation>Pago de FGTS</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="692"/>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="801"/>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Atención: Solo se permite PIX para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot;</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="696"/>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot; es obligatorio completar el campo &quot;Tipo PIX&quot;. Por favor verifique</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="699"/>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot; es obligatorio completar el campo &quot;CLAVE PIX&quot;. Por favor verifique</translation>
    </message>
    <message>
        <location filename="../banking/TF_Titulo_Pagar_Detalhe_Modalidade.cpp" line="742"/>
        <source>A soma das modalidades de pagamento (%1) ultrapassa o valor do título (%2).</source>
        <translation>La suma de las modalidades de pago (%1) supera el valor del título (%2).</translation>
    </message>
</context>
</TS>
