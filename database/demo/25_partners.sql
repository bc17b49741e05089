insert into APGLGroup (ID, Description) values ('LOCAL', 'Local suppliers'), ('IMPORT', 'Foreign suppliers');
insert into ARGLGroup (ID, Description) values ('LOCAL', 'Local customers'), ('EXPORT', 'Export customers');

insert into APGLGroupDtl (ID, EntityID, AP_Acc, Uninvoiced_Acc, Advance_Acc, Tax_Acc)
select ID, EntityID, base + 2110, base + 2120, base + 1410, base + 1420
from APGLGroup, (values ('NIAGA', 10000), ('KARYA', 20000)) chart (EntityID, base);

insert into ARGLGroupDtl (
    ID, EntityID, AR_Acc, Uninvoiced_Acc, Advance_Acc, Tax_Acc, Sales_Acc, SalesReturn_Acc, Discount_Acc)
select ID, EntityID, base + 1210, base + 1220, base + 2210, base + 2310, base + 4110, base + 4210, base + 4310
from ARGLGroup, (values ('NIAGA', 10000), ('KARYA', 20000)) chart (EntityID, base);

-- All are in supplier group 0, the only one that the supplier lookup shows until a range has been set.
insert into APSupplier (SuppID, SuppName, Address, City, State, Phones, CurrencyID, TOP_ID, GL_GroupID, email)
select *, lower(id) || '@supplier.example' from (values
    ('S001', 'CV Rimba Jati Blora',     'Jl. Raya Cepu 41',      'Blora',     'Jawa Tengah', '0296-555011',  'IDR', 'N30', 'LOCAL'),
    ('S002', 'PT Baut Mur Perkasa',     'Jl. Raden Saleh 12',    'Surabaya',  'Jawa Timur',  '031-5550122',  'IDR', 'N30', 'LOCAL'),
    ('S003', 'PT Warna Kemas Prima',    'Jl. Industri III/9',    'Sidoarjo',  'Jawa Timur',  '031-5550133',  'IDR', 'N30', 'LOCAL'),
    ('S004', 'PT Dapur Asri Sejati',    'Jl. Daan Mogot 210',    'Tangerang', 'Banten',      '021-5550144',  'IDR', 'N30', 'LOCAL'),
    ('S005', 'UD Tenun Laras',          'Jl. Urip Sumoharjo 5',  'Pekalongan', 'Jawa Tengah', '0285-555015', 'IDR', 'N14', 'LOCAL'),
    ('S006', 'Selat Electric Pte Ltd',  '18 Tuas Lane',          'Singapore', 'Singapore',   '+65 5550 0166', 'USD', 'N60', 'IMPORT'),
    ('S007', 'CV Anyaman Tegalwangi',   'Jl. Tegalwangi 88',     'Cirebon',   'Jawa Barat',  '0231-555017',  'IDR', 'N14', 'LOCAL'),
    ('S008', 'PT Lintas Selat Kargo',   'Jl. Perak Timur 120',   'Surabaya',  'Jawa Timur',  '031-5550188',  'IDR', 'N14', 'LOCAL'),
    ('S009', 'UD Ukir Mulyoharjo',      'Jl. Sentra Ukir 3',     'Jepara',    'Jawa Tengah', '0291-555019',  'IDR', 'COD', 'LOCAL')
) s (id);
update APSupplier set POInquiryOff_ = 1 where SuppID = 'S008';

insert into ARAreaE (AreaID, Description)
values ('WEST', 'Jakarta and West Java'), ('EAST', 'East Java and Bali'), ('ABROAD', 'Abroad');
insert into ARSalesMgr (MgrID, Name_) values ('M01', 'Hendra Gunawan');
insert into ARSalesSpv (SpvID, Name_, MgrID) values ('V01', 'Sri Wahyuni', 'M01'), ('V02', 'Made Suarta', 'M01');
insert into ARSalesRep (SalesRepID, Name_, SpvID) values
    ('R01', 'Agus Pratama', 'V01'), ('R02', 'Rina Marlina', 'V01'), ('R03', 'Joko Susilo', 'V02'),
    ('R04', 'Putu Ayu Lestari', 'V02');

-- Customer groups: 1 shops, 2 contract customers, 3 export.
insert into ARCustomer (
    CustID, CustName, Address, City, PostCode, Phones, TOP_ID, AreaID, SalesRepID, GroupA_ID,
    CurrencyID, GL_GroupID, Our_ID, email, TaxID)
select c.*, case kind when 3 then 'USD' else 'IDR' end, case kind when 3 then 'EXPORT' else 'LOCAL' end,
       'AR-' || id, lower(id) || '@customer.example',
       case kind when 3 then '' else format('03.100.%s.1-011.000', right(id, 3)) end
from (values
    ('C001', 'Toko Mebel Sumber Rejeki', 'Jl. Kemang Raya 24',    'Jakarta',   '12730', '021-5550201',   'N30', 'WEST',   'R01', 1),
    ('C002', 'PT Griya Nyaman Retail',   'Jl. Gatot Subroto 90',  'Jakarta',   '12930', '021-5550202',   'N30', 'WEST',   'R01', 1),
    ('C003', 'CV Perabot Parahyangan',   'Jl. Riau 57',           'Bandung',   '40115', '022-5550203',   'N30', 'WEST',   'R02', 1),
    ('C004', 'PT Graha Selaras Kantor',  'Jl. Sudirman Kav. 31',  'Jakarta',   '10220', '021-5550204',   'N60', 'WEST',   'R02', 2),
    ('C005', 'Toko Rumah Kita Darmo',    'Jl. Raya Darmo 66',     'Surabaya',  '60264', '031-5550205',   'N30', 'EAST',   'R03', 1),
    ('C006', 'Kafe Senja Kala',          'Jl. Ijen 14',           'Malang',    '65119', '0341-555206',   'COD', 'EAST',   'R03', 2),
    ('C007', 'PT Hotel Teluk Biru',      'Jl. Pantai Sanur 101',  'Denpasar',  '80228', '0361-555207',   'N60', 'EAST',   'R04', 2),
    ('C008', 'Straits Teak Living Ltd',  '7 Kallang Place',       'Singapore', '339153', '+65 5550 0208', 'N30', 'ABROAD', 'R04', 3),
    ('C009', 'UD Lancar Abadi Perabot',  'Jl. Pahlawan 8',        'Bekasi',    '17111', '021-5550209',   'COD', 'WEST',   'R02', 1)
) c (id, name, address, city, postcode, phone, term, area, rep, kind);
update ARCustomer set Blocked = 1, SOInquiryOff_ = 1 where CustID = 'C009';
