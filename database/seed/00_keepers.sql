-- Whose each table is (see TableKeepers). Every table of the schema is named here once; a table that is not fails the
-- schema's tests.
insert into TableKeepers (Keeper, TableName)
select 'inventory', unnest(array[
    -- the login's own values and the ways of the windows
    'preservedvalues', 'windowwrites', 'tablekeepers',
    -- set-up
    'qwconfig', 'qwsetup', 'qwsetupautomaticid', 'qw_printbuttonreportfile', 'qw_printbuttonparameter',
    'intablenames',
    -- classification
    'initemgroup', 'initemgroup1', 'initemgroup2', 'initemgroup3', 'initemgroup4', 'initemgroup5',
    'initemcategory', 'initemcategory1', 'initemcategory2', 'initemcategory3', 'initemcategory4', 'initemcategory5',
    'initembrand', 'initembrand1', 'initembrand2', 'initembrand3', 'initembrand4', 'initembrand5',
    'initemmodel', 'initemmodel1', 'initemmodel2', 'initemmodel3', 'initemmodel4', 'initemmodel5',
    'initemsize', 'initemcolor', 'initemmaterial', 'initemmotif',
    -- stores and items
    'inunit', 'inunitset', 'inunitsetdtl', 'inabcclass', 'inwarehousegroup', 'inwarehouse', 'inlocation',
    'initem', 'inalternateid', 'inalternateiduser', 'insubstitute', 'initemextfiles',
    -- the accounts and taxes of stock
    'inglgroup', 'inglgroupdtl', 'qwtaxtype', 'qwtaxtypedtl', 'intaxgroup', 'intaxdetail', 'inrp_contraacclist',
    'inshippingcost',
    -- pricing
    'inpricemaster', 'inpricelist', 'inpricegift', 'ininvoicediscount', 'ingiftkit', 'ingiftkitdtl', 'ingiftkititem',
    'inspecialprice', 'inspcpricelist', 'inspcpricedisc', 'inpricediscount', 'incascadedisc',
    -- projects
    'qwprojectsgroup', 'qwprojects', 'qwprojectitem', 'inprojectsextfld', 'qwprojects_projectfinhistory',
    -- manufacturing set-up and overheads
    'mf_routing', 'mf_routingdtl', 'mf_routingdtlmch', 'inbom', 'instdovh', 'inovhallocitems', 'inovhalloctypes',
    'inovhallocation',
    -- stock counts, sales targets and daily news
    'incountorder', 'incountresult', 'insalestarget', 'insalestargetitem', 'insalestargetsalesrep',
    'insalestargetsalesrepdetail', 'insalestargetcustomer', 'insalestargetbyitembysalesrep',
    'insalestargetbyitembysalesrepcustomer', 'wapdailynews', 'wapdailynewsentities',
    -- costing: the recalculation's, and the standard costs that it works with
    'initembalance', 'inlot', 'infifobalance', 'instdcost', 'instdrevaluation', 'initemperiodlog', 'costingruns',
    'introublerecalc', 'tempitem', 'tempitemtrail',
    -- audit lines and the work rows of the month end
    'qwtempexceptionlog', 'qw_tempposttrno'])
union all
select 'supervisor', unnest(array[
    'logins', 'accessrights', 'loginsites', 'loginentities', 'qwtrtypeusers', 'glbatchusers', 'gljournaltypeusers',
    'rptrtypeusers'])
union all
select 'suite', unnest(array[
    -- the company, its calendar and its kinds of document
    'qwcountry', 'qwcurrency', 'qwsite', 'qwentity', 'qwyear', 'qwperiod', 'qwxrperiod', 'qwtopid', 'qwtrtype',
    'qwform', 'qwheader1', 'qwapprovalset', 'qwforwarder',
    -- the exception log, which the suite's routines write as well as this module's windows
    'qwexceptionlog',
    -- the ledger and cash
    'glcfgroup2', 'glcashflow', 'glcoa', 'glcostcenternames', 'glcostcenter', 'glbatch', 'gljournaltype', 'gltrhdr',
    'gltrdtl', 'cacashaccounts', 'caprojectfintrans',
    -- payables and receivables, their partners and sales force
    'apglgroup', 'apglgroupdtl', 'apsupplier', 'apbalance', 'arareae', 'arsalesmgr', 'arsalesspv', 'arsalesrep',
    'arglgroup', 'arglgroupdtl', 'arcustomer', 'arsalesrepdtl', 'arsalessubroute', 'arsalesreproutecalendar',
    'arsalesreproutecalendardtl', 'rptrtype',
    -- stock documents, which the transaction modules enter
    'intranshdr', 'intransdtl', 'intranslot',
    -- orders, schedules, plans and estimates
    'pstranshdr', 'pstransdtl', 'psdtlschedule', 'prtransdtl', 'rptranshdr', 'rptransdtl', 'inqueuelog', 'wapsoplan',
    'incostprecalc',
    -- manufacturing: its shop floor, its masters and the specifications that it keeps
    'mf_orderhdr', 'mf_mchtranshdr', 'mf_mchtransdtl', 'mf_hatranshdr', 'mf_workcenter', 'mf_machine', 'mf_toolkit',
    'initemspec']);
