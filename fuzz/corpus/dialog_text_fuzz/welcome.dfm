object PoolTemplate1: TPoolTemplate
  Left = 192
  Top = 107
  BorderStyle = bsDialog
  Caption = 'Welcome to $TITLE$'
  ClientHeight = 313
  ClientWidth = 497
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 8
    Top = 8
    Width = 160
    Height = 297
    Picture.Data = {
      07544269746D617046000000424D460000000000000036000000280000000200
      000002000000010018000000000010000000130B0000130B0000000000000000
      00000000FFFFFFFF00000000FFFFFFFF0000}
  end
  object Label1: TLabel
    Left = 176
    Top = 16
    Width = 305
    Height = 41
    AutoSize = False
    Caption = 'Welcome to the '#39'$TITLE$'#39' setup'#13#10'second line'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    WordWrap = True
  end
  object Edit1: TEdit
    Left = 176
    Top = 80
    Width = 305
    Height = 21
    Hint = 'TARGETDIR'
    TabOrder = 1
    Tag = 2
  end
  object Memo1: TMemo
    Left = 176
    Top = 112
    Width = 305
    Height = 89
    Lines.Strings = (
      'Read me first.'
      'A long line that the writer ' +
        'continued on the next line'
      '')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object ComboBox1: TComboBox
    Left = 176
    Top = 208
    Width = 145
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    Items.Strings = (
      'Typical'
      '$CUSTOMNAME$'
      'Complete')
    TabOrder = 2
  end
  object Panel1: TPanel
    Left = 176
    Top = 232
    Width = 305
    Height = 33
    BevelOuter = bvNone
    TabOrder = 3
    object CheckBox1: TRzCheckBox
      Left = 0
      Top = 8
      Width = 200
      Height = 17
      Caption = 'I &agree'
      Hint = 'AGREED'
      State = cbChecked
      TabOrder = 0
    end
  end
  object BitBtn1: TBitBtn
    Left = 320
    Top = 276
    Width = 75
    Height = 25
    Caption = '< &Back'
    Tag = 2
    TabOrder = 5
    Glyph.Data = {
      46000000424D4600000000000000360000002800000002000000020000000100
      18000000000010000000130B0000130B000000000000000000000000FFFFFFFF
      00000000FFFFFFFF0000}
  end
  object Button1: TButton
    Left = 406
    Top = 276
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 4
  end
end
