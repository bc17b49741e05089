--@ VINALTERNATEIDUSER vINAIDU "alternate ID user" key (sys)
create view vINAlternateIDUser (
    sys,   --: integer
    CS,    --: varchar(8)
    CSID,  --: varchar(10)
    CSName --: varchar(50)
) as
select u.sys,
       case u.Use_ when 1 then 'Customer' when 2 then 'Supplier' else '' end,
       coalesce(c.CustID, s.SuppID, ''),
       left(coalesce(c.CustName, s.SuppName, ''), 50)
from INAlternateIDUser u
left join ARCustomer c on u.Use_ = 1 and c.CustID = u.CustID
left join APSupplier s on u.Use_ = 2 and s.SuppID = u.SuppID;
