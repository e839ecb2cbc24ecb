#Two_gun_towers_side_by_side,_covering_each_other
;begin standardTower StartX 0 StartY 0 ;end
;begin standardTower StartX 200 StartY 0 ;end
