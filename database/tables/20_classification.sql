-- How items are classified: four hierarchies of five levels each, and four attributes.

-- An empty caption means that the hierarchy or level is not used. A level's CCNo is its cost-centre dimension;
-- 0, for none, is compared like any other number, so it has no foreign key.
--@ INTABLENAMES INT5 "hierarchy set-up"
create table INTableNames (
    ID            integer primary key default 1 check (ID = 1),
    Group0        varchar(25) not null default '',
    Category      varchar(25) not null default '',
    Brand         varchar(25) not null default '',
    Model         varchar(25) not null default '',
    Group1        varchar(25) not null default '',
    Group2        varchar(25) not null default '',
    Group3        varchar(25) not null default '',
    Group4        varchar(25) not null default '',
    Group5        varchar(25) not null default '',
    Category1     varchar(25) not null default '',
    Category2     varchar(25) not null default '',
    Category3     varchar(25) not null default '',
    Category4     varchar(25) not null default '',
    Category5     varchar(25) not null default '',
    Brand1        varchar(25) not null default '',
    Brand2        varchar(25) not null default '',
    Brand3        varchar(25) not null default '',
    Brand4        varchar(25) not null default '',
    Brand5        varchar(25) not null default '',
    Model1        varchar(25) not null default '',
    Model2        varchar(25) not null default '',
    Model3        varchar(25) not null default '',
    Model4        varchar(25) not null default '',
    Model5        varchar(25) not null default '',
    Group1CCNo    integer not null default 0,
    Group2CCNo    integer not null default 0,
    Group3CCNo    integer not null default 0,
    Group4CCNo    integer not null default 0,
    Group5CCNo    integer not null default 0,
    Category1CCNo integer not null default 0,
    Category2CCNo integer not null default 0,
    Category3CCNo integer not null default 0,
    Category4CCNo integer not null default 0,
    Category5CCNo integer not null default 0,
    Brand1CCNo    integer not null default 0,
    Brand2CCNo    integer not null default 0,
    Brand3CCNo    integer not null default 0,
    Brand4CCNo    integer not null default 0,
    Brand5CCNo    integer not null default 0,
    Model1CCNo    integer not null default 0,
    Model2CCNo    integer not null default 0,
    Model3CCNo    integer not null default 0,
    Model4CCNo    integer not null default 0,
    Model5CCNo    integer not null default 0
);

-- The segments of the four masters are IDs of their level tables, but may be empty or dangle: no foreign keys.

--@ INITEMGROUP INI24 "item group"
create table INItemGroup (
    ItemGroupID integer primary key,
    Description varchar(100) not null default '',
    Segment01   varchar(10) not null default '',
    Segment02   varchar(10) not null default '',
    Segment03   varchar(10) not null default '',
    Segment04   varchar(10) not null default '',
    Segment05   varchar(10) not null default '',
    ShortDesc   varchar(10) not null default ''
);
create index on INItemGroup (upper(Description), ItemGroupID);

--@ INITEMCATEGORY INI25 "item category"
create table INItemCategory (
    ItemCategoryID integer primary key,
    Description    varchar(100) not null default '',
    Segment01      varchar(10) not null default '',
    Segment02      varchar(10) not null default '',
    Segment03      varchar(10) not null default '',
    Segment04      varchar(10) not null default '',
    Segment05      varchar(10) not null default '',
    ShortDesc      varchar(10) not null default ''
);
create index on INItemCategory (upper(Description), ItemCategoryID);

--@ INITEMBRAND INI17 "item brand"
create table INItemBrand (
    ItemBrandID integer primary key,
    Description varchar(100) not null default '',
    Segment01   varchar(10) not null default '',
    Segment02   varchar(10) not null default '',
    Segment03   varchar(10) not null default '',
    Segment04   varchar(10) not null default '',
    Segment05   varchar(10) not null default '',
    ShortDesc   varchar(10) not null default ''
);
create index on INItemBrand (upper(Description), ItemBrandID);

--@ INITEMMODEL INI23 "item model"
create table INItemModel (
    ItemModelID integer primary key,
    Description varchar(100) not null default '',
    Segment01   varchar(10) not null default '',
    Segment02   varchar(10) not null default '',
    Segment03   varchar(10) not null default '',
    Segment04   varchar(10) not null default '',
    Segment05   varchar(10) not null default '',
    ShortDesc   varchar(10) not null default ''
);
create index on INItemModel (upper(Description), ItemModelID);

-- A level's cost centre may be empty, closed or gone: no foreign key.
--@ INITEMGROUP1 INI2 "group level 1"
create table INItemGroup1 (
    ID          varchar(10) primary key,
    Description varchar(25) not null default '',
    CCNo        integer not null default 0,
    CCID        varchar(10) not null default ''
);

--@ INITEMGROUP2 INI3 "group level 2" like INItemGroup1
--@ INITEMGROUP3 INI5 "group level 3" like INItemGroup1
--@ INITEMGROUP4 INI4 "group level 4" like INItemGroup1
--@ INITEMGROUP5 INI6 "group level 5" like INItemGroup1
--@ INITEMCATEGORY1 INI11 "category level 1" like INItemGroup1
--@ INITEMCATEGORY2 INI10 "category level 2" like INItemGroup1
--@ INITEMCATEGORY3 INI9 "category level 3" like INItemGroup1
--@ INITEMCATEGORY4 INI8 "category level 4" like INItemGroup1
--@ INITEMCATEGORY5 INI7 "category level 5" like INItemGroup1
--@ INITEMBRAND1 INI16 "brand level 1" like INItemGroup1
--@ INITEMBRAND2 INI15 "brand level 2" like INItemGroup1
--@ INITEMBRAND3 INI14 "brand level 3" like INItemGroup1
--@ INITEMBRAND4 INI12 "brand level 4" like INItemGroup1
--@ INITEMBRAND5 INI13 "brand level 5" like INItemGroup1
--@ INITEMMODEL1 INI21 "model level 1" like INItemGroup1
--@ INITEMMODEL2 INI22 "model level 2" like INItemGroup1
--@ INITEMMODEL3 INI20 "model level 3" like INItemGroup1
--@ INITEMMODEL4 INI19 "model level 4" like INItemGroup1
--@ INITEMMODEL5 INI18 "model level 5" like INItemGroup1
do $$
declare
    v_table text;
begin
    for v_table in
        select 'initem' || hierarchy || level
        from unnest(array['group', 'category', 'brand', 'model']) hierarchy, generate_series(1, 5) level
        where (hierarchy, level) <> ('group', 1)
    loop
        execute format('create table %I (like INItemGroup1 including all)', v_table);
    end loop;
end $$;

--@ INITEMSIZE INIS "item size"
create table INItemSize (
    ID          varchar(10) primary key,
    Description varchar(40) not null default '',
    shortname   varchar(5) not null default ''
);

--@ INITEMCOLOR INIC "item colour" like INItemSize
create table INItemColor (like INItemSize including all);

--@ INITEMMATERIAL INIMA "item material" like INItemSize
create table INItemMaterial (like INItemSize including all);

--@ INITEMMOTIF INIMO "item motif" like INItemSize
create table INItemMotif (like INItemSize including all);
