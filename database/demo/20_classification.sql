update INTableNames set
    Group0 = 'Group', Category = 'Category', Brand = 'Brand', Model = 'Model',
    Group1 = 'Division', Group2 = 'Family', Group3 = 'Sourcing', Group4 = 'Handling', Group5 = 'Life Cycle',
    Category1 = 'Market', Category2 = 'Room', Category3 = 'Price Band', Category4 = 'Season', Category5 = 'Display',
    Brand1 = 'Ownership', Brand2 = 'Origin', Brand3 = 'Positioning', Brand4 = 'Warranty', Brand5 = 'Licence',
    Model1 = 'Style', Model2 = 'Construction', Model3 = 'Finish', Model4 = 'Designer', Model5 = 'Launch Year',
    Group1CCNo = 2, Group2CCNo = 1, Category1CCNo = 4;

-- Each level's rows as ID:description, with the cost centre third where the level has a dimension.
do $$
declare
    v_level record;
begin
    for v_level in select * from (values
        ('group1',    2, '{FURN:Furniture:FURN, HOME:Homeware:HOME, SUPP:Factory Supplies:SUPP}'::text[]),
        ('group2',    1, '{GOODS:Goods for Sale:SALES, PARTS:Parts and Materials:PROD, OTHER:Other:ADM}'),
        ('group3',    0, '{BUY:Bought, MAKE:Made}'),
        ('group4',    0, '{BULKY:Bulky, FRAGILE:Fragile, NORMAL:Normal}'),
        ('group5',    0, '{CORE:Core Range, NEW:New, RUNOUT:Running Out}'),
        ('category1', 4, '{CONTRACT:Hotels and Offices:CONTRACT, RETAIL:Households:RETAIL}'),
        ('category2', 0, '{DINING:Dining Room, KITCHEN:Kitchen, LIVING:Living Room, OFFICE:Office}'),
        ('category3', 0, '{ECO:Economy, MID:Middle, PREM:Premium}'),
        ('category4', 0, '{ALL:All Year, LEBARAN:Lebaran}'),
        ('category5', 0, '{FLOOR:Floor, SHELF:Shelf}'),
        ('brand1',    0, '{OWN:Own Brand, THIRD:Third Party}'),
        ('brand2',    0, '{IMPORT:Imported, LOCAL:Local}'),
        ('brand3',    0, '{CRAFT:Handcrafted, VALUE:Good Value}'),
        ('brand4',    0, '{1Y:One Year, 5Y:Five Years, NONE:No Warranty}'),
        ('brand5',    0, '{EXCL:Exclusive, OPEN:Open}'),
        ('model1',    0, '{CLASSIC:Classic, MODERN:Modern, RUSTIC:Rustic}'),
        ('model2',    0, '{FLAT:Flat Pack, SOLID:Assembled}'),
        ('model3',    0, '{LACQUER:Lacquered, OIL:Oiled}'),
        ('model4',    0, '{GUEST:Guest Designer, STUDIO:Own Studio}'),
        ('model5',    0, '{2024:Range of 2024, 2026:Range of 2026}')
    ) l (name, dimension, entries) loop
        execute format($insert$
            insert into %I (ID, Description, CCNo, CCID)
            select split_part(entry, ':', 1), split_part(entry, ':', 2), $1, split_part(entry, ':', 3)
            from unnest($2) entry $insert$, 'initem' || v_level.name)
        using v_level.dimension, v_level.entries;
    end loop;
end $$;

insert into INItemGroup (ItemGroupID, Description, ShortDesc, Segment01, Segment02, Segment03, Segment04, Segment05) values
    (110, 'Chairs and Stools',       'Chairs',    'FURN', 'GOODS', 'MAKE', 'BULKY',   'CORE'),
    (120, 'Tables and Shelves',      'Tables',    'FURN', 'GOODS', 'MAKE', 'BULKY',   'CORE'),
    (130, 'Rattan and Office',       'Rattan',    'FURN', 'GOODS', 'BUY',  'BULKY',   'CORE'),
    (210, 'Kitchenware',             'Kitchen',   'HOME', 'GOODS', 'BUY',  'FRAGILE', 'CORE'),
    (220, 'Home Textiles',           'Textiles',  'HOME', 'GOODS', 'BUY',  'NORMAL',  'CORE'),
    (230, 'Lighting and Appliances', 'Electric',  'HOME', 'GOODS', 'BUY',  'FRAGILE', 'NEW'),
    (310, 'Timber and Upholstery',   'Timber',    'SUPP', 'PARTS', 'BUY',  'BULKY',   'CORE'),
    (320, 'Hardware',                'Hardware',  'SUPP', 'PARTS', 'BUY',  'NORMAL',  'CORE'),
    (330, 'Finishing and Packing',   'Finishing', 'SUPP', 'PARTS', 'BUY',  'NORMAL',  'CORE'),
    (410, 'Sub-assemblies',          'Parts',     'FURN', 'PARTS', 'MAKE', 'NORMAL',  'CORE'),
    (510, 'Tools',                   'Tools',     'SUPP', 'OTHER', 'BUY',  'NORMAL',  'CORE'),
    (910, 'Services and Costs',      'Services',  'SUPP', 'OTHER', 'BUY',  'NORMAL',  'CORE');

insert into INItemCategory (ItemCategoryID, Description, ShortDesc, Segment01, Segment02, Segment03, Segment04, Segment05)
values
    (1, 'Dining',       'Dining',   'RETAIL',   'DINING',  'PREM', 'ALL',     'FLOOR'),
    (2, 'Living',       'Living',   'RETAIL',   'LIVING',  'MID',  'LEBARAN', 'FLOOR'),
    (3, 'Kitchen',      'Kitchen',  'RETAIL',   'KITCHEN', 'ECO',  'ALL',     'SHELF'),
    (4, 'Office',       'Office',   'CONTRACT', 'OFFICE',  'MID',  'ALL',     'FLOOR'),
    (9, 'Internal Use', 'Internal', '',         '',        '',     '',        '');

insert into INItemBrand (ItemBrandID, Description, ShortDesc, Segment01, Segment02, Segment03, Segment04, Segment05) values
    (1, 'Arunika',     'Arunika', 'OWN',   'LOCAL',  'CRAFT', '5Y',   'EXCL'),
    (2, 'Dapur Asri',  'Asri',    'THIRD', 'LOCAL',  'VALUE', '1Y',   'OPEN'),
    (3, 'Tenun Laras', 'Laras',   'THIRD', 'LOCAL',  'CRAFT', 'NONE', 'EXCL'),
    (4, 'Pijarindo',   'Pijar',   'THIRD', 'IMPORT', 'VALUE', '1Y',   'OPEN'),
    (9, 'Unbranded',   'None',    '',      '',       '',      '',     '');

insert into INItemModel (ItemModelID, Description, ShortDesc, Segment01, Segment02, Segment03, Segment04, Segment05) values
    (1, 'Jepara',   'Jepara',   'CLASSIC', 'SOLID', 'LACQUER', 'STUDIO', '2024'),
    (2, 'Ubud',     'Ubud',     'RUSTIC',  'SOLID', 'OIL',     'GUEST',  '2024'),
    (3, 'Menteng',  'Menteng',  'MODERN',  'FLAT',  'LACQUER', 'STUDIO', '2026'),
    (9, 'Standard', 'Standard', '',        '',      '',        '',       '');

-- Attribute IDs are digits because an entity's default range, '0' to '9999999', is compared as text.
insert into INItemSize (ID, Description, shortname) values ('01', 'Small', 'S'), ('02', 'Medium', 'M'), ('03', 'Large', 'L');
insert into INItemColor (ID, Description, shortname) values
    ('01', 'Natural', 'NAT'), ('02', 'Dark Brown', 'BRN'), ('03', 'White', 'WHT'), ('04', 'Black', 'BLK'),
    ('05', 'Indigo', 'IND');
insert into INItemMaterial (ID, Description, shortname) values
    ('01', 'Teak', 'TEAK'), ('02', 'Mahogany', 'MAHO'), ('03', 'Rattan', 'RATT'), ('04', 'Steel', 'STEEL'),
    ('05', 'Cotton', 'COTT'), ('06', 'Ceramic', 'CERA');
insert into INItemMotif (ID, Description, shortname)
values ('01', 'Plain', 'PLAIN'), ('02', 'Batik Parang', 'PARNG'), ('03', 'Batik Kawung', 'KAWNG'), ('04', 'Ikat', 'IKAT');
