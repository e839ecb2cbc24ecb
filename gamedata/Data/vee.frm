#Five_plain_enemies_in_a_vee,_the_point_leading
;begin enemy StartX 0 StartY 0 ;end
;begin enemy StartX -60 StartY 48 ;end
;begin enemy StartX 60 StartY 48 ;end
;begin enemy StartX -120 StartY 96 ;end
;begin enemy StartX 120 StartY 96 ;end
