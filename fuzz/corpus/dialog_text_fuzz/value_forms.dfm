inherited Form2: TForm2 [0]
  Caption = 'Caf'#233' '#8364' ''q'''
  Plain = 'Caf'#233
  Joined = 'one' +
    'two'#13#10 +
    'three'
  Price = 1.5c
  Ratio = 0.25s
  When = 45000.5d
  Scale = 1.5E10
  Big = 5000000000
  Mask = $FF
  Negative = -$10
  Small = -7
  Link = nil
  Empty = Null
  Flag = TRUE
  Options = [a, b,c]
  Nothing = []
  Items.Strings = ()
  Mixed = (1 'two' three (4))
  Panels = <
    item [2]
      Width = 50
    end
    item
    end>
  Blob = {
    0102
    FF}
  inline Frame1: TFrame1
  end
  object TLabel
  end
end
